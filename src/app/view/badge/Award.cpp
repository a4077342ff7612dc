/*
 * A card that can be dropped into place and turned over by tapping. Both movements go through
 * ignoreTouchesDuring, which shuts out taps until the movement ends, so that no second flip starts
 * during a drop or a flip.
 */
#include "app/view/badge/Award.h"

#include "app/view/badge/Badge.h"
#include "app/view/badge/CardBack.h"
#include "engine/input/Touch.h"

namespace velko {
namespace {

constexpr Seconds DROP_TIME = 2s;
constexpr Seconds FLIP_TIME = 0.5s;

}  // namespace

void Award::build() {
    FlipCard::build();
    front().add<Badge>({.anchor = CENTER}, _resources, _record)->removeGlow();
    back().add<CardBack>({.anchor = CENTER}, _resources, _index);
    listen(TOUCH_ENDED, [this] { ignoreTouchesDuring(flip(FLIP_TIME)); });
}

void Award::dropTo(Point place) {
    // The tween is given only starting values, so the resting place must be set first; the fall
    // begins at y = -560.
    setPosition(place);
    ignoreTouchesDuring(tween(*this, DROP_TIME).from(Y, -2 * Badge::SIZE.height).from(TURN, -2 * PI));
}

void Award::ignoreTouchesDuring(Tween& movement) {
    setTouchable(false);
    movement.then([this] { setTouchable(true); });
}

}  // namespace velko
