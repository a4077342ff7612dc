#include "CoopLane.h"

#include "engine/Engine.h"
#include "engine/display/Clip.h"

namespace velko::lastegg {
namespace {

constexpr int OFFSET_X = 96;
/// From the screen's edge to the coop's origin: no less, or her nest would lie partly beyond it.
constexpr int EDGE_INSET = 84;
constexpr int HEN_HEIGHT = 147;
constexpr int ROW_DISTANCE = HEN_HEIGHT + 32;
constexpr double LANE_TILT = radians(10);
constexpr Point BACK_POSITION{192, 20};
constexpr Seconds ROLL_TIME = 2s;
constexpr int ROLL_TURNS = 4;

}  // namespace

CoopLane::CoopLane(int index) {
    const bool left = index % 2 == 0;
    setPivot({OFFSET_X, 0});
    setPosition({left ? EDGE_INSET : stageRect().width - EDGE_INSET, HEN_HEIGHT + index / 2 * ROW_DISTANCE});
    setScale(left ? 1 : -1, 1);
    setRotation(left ? LANE_TILT : -LANE_TILT);

    _ramp = add<Image>({.at = BACK_POSITION}, "coop_back");
    _eggLayer = add<Node>({.touchable = false});
    add<Image>("coop_front");
    // The empty top of her picture would take the touches of the nest above.
    add<Clip>({.at = {0, -HEN_HEIGHT}}, "coop_hen")->hitOpaquePixelsOnly();
}

void CoopLane::layEgg() {
    Image& egg = *_eggLayer->add<Image>({.at = BACK_POSITION, .anchor = CENTER}, "egg_normal");
    tween(egg, ROLL_TIME)
        .by(X, _ramp->width())
        .to(ROTATION, ROLL_TURNS * 2 * PI)
        .ease(ease::linear)
        .then([this, &egg] { emit(EGG_FALL_START, egg.shared_from_this()); });
}

}  // namespace velko::lastegg
