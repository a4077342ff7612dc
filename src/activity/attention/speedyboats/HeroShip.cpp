/*
 * Draws the player's boat and slides it between two lanes. A lane change only sets a target,
 * towards which each later update moves the boat by 30 units until it arrives and the target is
 * cleared; until then further changes are refused.
 */
#include "HeroShip.h"

#include "River.h"
#include "engine/Engine.h"
#include "engine/display/ParticleEmitter.h"

namespace velko::speedyboats {
namespace {

constexpr double HERO_X = 192;
constexpr double SPEED_Y = 30;  // units a frame
constexpr double THRUSTER_SCALE = 0.5;
constexpr Seconds ARRIVAL_TIME = 0.5s;

}  // namespace

void HeroShip::build() {
    _boat = add<Image>("hero_boat");
    const Point stern{0, std::floor(_boat->height() / 2)};
    add<ParticleEmitter>({.at = stern, .scale = THRUSTER_SCALE}, "particle")->sendToBack();
    setPivot(_boat->bounds().center());
    setPosition({HERO_X, laneY(UPPER_LANE)});
}

void HeroShip::arriveFrom(double startX) {
    place({.at = {startX, laneY(rng().chance(0.5) ? UPPER_LANE : LOWER_LANE)}, .visible = true});
    tween(*this, ARRIVAL_TIME).to(X, HERO_X);
}

Lane HeroShip::lane() const {
    // At rest there is no target, and the half of the screen that the boat is in tells its lane.
    return _heading.value_or(y() < scaledHeight() / 2 ? UPPER_LANE : LOWER_LANE);
}

bool HeroShip::changeLane() {
    if (_heading) return false;
    _heading = lane() == UPPER_LANE ? LOWER_LANE : UPPER_LANE;
    return true;
}

void HeroShip::update() {
    if (!_heading) return;
    const double goal = laneY(*_heading);
    const double next = y() + static_cast<int>(*_heading) * SPEED_Y;
    const bool arrived = _heading == LOWER_LANE ? next >= goal : next < goal;
    // The last step is cut to end on the goal itself, so that the boat never rests beside its
    // lane's middle.
    setY(arrived ? goal : next);
    if (arrived) _heading.reset();
}

}  // namespace velko::speedyboats
