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
    const auto badge = add<Badge>({.anchor = CENTER}, _record);
    badge->removeGlow();
    // The face is seen from behind, so it reads rightly only when mirrored.
    badge->setScale(-1, 1);
    _face = badge;
    _back = add<CardBack>({.anchor = CENTER}, _index);
    showAngle(-PI);
    listen(TOUCH_ENDED, [this] { turnTo(facesViewer() ? PI : 0, FLIP_TIME); });
}

void Award::dropTo(Point place) {
    setPosition({place.x, -2 * Badge::SIZE.height});
    tween(*this, DROP_TIME).to(Y, place.y);
    turnTo(PI, DROP_TIME);
}

void Award::turnTo(double angle, Seconds duration) {
    setTouchable(false);
    animate(duration, [this, from = turn(), angle](double progress) {
        showAngle(std::lerp(from, angle, progress));
    }).then([this] { setTouchable(true); });
}

void Award::showAngle(double angle) {
    setTurn(angle);
    _face->setVisible(!facesViewer());
    _back->setVisible(facesViewer());
}

}  // namespace velko
