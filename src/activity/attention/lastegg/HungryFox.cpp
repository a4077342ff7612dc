#include "HungryFox.h"

#include <algorithm>

#include "app/view/base/Feedback.h"
#include "engine/display/Clip.h"

namespace velko::lastegg {
namespace {

constexpr Point PIVOT_POINT{45, 102};
constexpr Point FOX_POSITION{364, 108};  // from a coop on the left
constexpr Point LADDER_TOP{148, 253};

}  // namespace

HungryFox::HungryFox(double groundY) : _groundY(groundY) {
    setTouchable(false);
    setPivot(PIVOT_POINT);
    _ladder = add<Image>({.at = LADDER_TOP, .anchor = TOP_CENTER}, "ladder");
    add<Image>({.at = {0, PIVOT_POINT.y}}, "hungry_fox_back");
    _eggLayer = add<Node>();
    add<Clip>("hungry_fox_0");
}

void HungryFox::standAt(const CoopLane& coop) {
    const int inward = coop.isOnTheLeft() ? 1 : -1;
    setScale(inward, 1);
    setPosition(coop.position() + Point{inward * FOX_POSITION.x, FOX_POSITION.y});
    // The ladder is long enough for the upper coops of the tallest screen; below the ground it is not seen.
    const double top = position().y - PIVOT_POINT.y + LADDER_TOP.y;
    _ladder->setClipRect(Rect{0, 0, _ladder->width(), std::clamp(_groundY - top, 0.0, _ladder->height())});
}

void HungryFox::catchEgg(Node& egg) {
    egg.reparent(*_eggLayer);
    riseAndVanish(egg, {.distance = -egg.height(), .fades = false});
}

}  // namespace velko::lastegg
