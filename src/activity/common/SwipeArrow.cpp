/*
 * Fades an arrow in and out again, with both tweens held in one scope so that they can be
 * cancelled together.
 */
#include "activity/common/SwipeArrow.h"

namespace velko {
namespace {

constexpr Seconds FADE_TIME = 0.25s;
constexpr Seconds SHOW_TIME = 1s;

}  // namespace

SwipeArrow::SwipeArrow() : Image("icon_arrow") {
    place({.anchor = CENTER, .alpha = 0, .touchable = false});
    setCorners(Corners::horizontal({}, {.alpha = 0.5}));
}

void SwipeArrow::show(Direction direction) {
    // Cancels what is left of an earlier swipe, whose fade would otherwise work against the new
    // one.
    hide();
    setRotation(angleOf(direction, Direction::left));
    _showing.tween(*this, FADE_TIME).to(ALPHA, 1);
    _showing.tween(*this, FADE_TIME).to(ALPHA, 0).delay(SHOW_TIME);
}

void SwipeArrow::hide() {
    _showing.cancel();
    setAlpha(0);
}

}  // namespace velko
