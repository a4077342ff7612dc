/*
 * Turns a card between 0 and half a turn, and shows whichever face looks at the viewer.
 */
#include "engine/display/FlipCard.h"

namespace velko {
namespace {

double turnFor(FlipCard::Side side) {
    return side == FlipCard::Side::front ? 0 : PI;
}

}  // namespace

void FlipCard::build() {
    _front = add<Node>();
    _back = add<Node>();
    // Mirrored, so that it reads the right way round after half a turn.
    _back->setScale(-1, 1);
    show(_side);
}

void FlipCard::show(Side side) {
    // A flip still running would otherwise go on changing the turn.
    killTweens();
    _side = side;
    setTurn(turnFor(side));
}

Tween& FlipCard::flip(Seconds duration) {
    _side = _side == Side::front ? Side::back : Side::front;
    return tween(*this, duration).to(TURN, turnFor(_side));
}

void FlipCard::onTurned() {
    _front->setVisible(facesViewer());
    _back->setVisible(!facesViewer());
}

}  // namespace velko
