/*
 * Gives a cloud a random speed and direction once, then moves it every frame and reverses it
 * beyond either edge.
 */
#include "Cloud.h"

#include "engine/Engine.h"

namespace velko::bunnyhop2 {
namespace {

constexpr int DEFAULT_SPEED = 4;
constexpr int SPEED_VARIANCE = 3;

int randomSign() {
    return rng().chance(0.5) ? 1 : -1;
}

}  // namespace

void Cloud::build() {
    setAnchor(CENTER);
    const int variance = rng().below(SPEED_VARIANCE);
    // The variance is at most 2, so the speed runs from 2 to 6 and no cloud stands still.
    const int speed = DEFAULT_SPEED + randomSign() * variance;
    _velocity = randomSign() * speed;
    eachFrame([this] { drift(); });
}

void Cloud::drift() {
    moveBy({_velocity, 0});
    const bool gone = _velocity < 0 ? x() < -width() : x() > stageRect().width + width();
    if (gone) _velocity = -_velocity;
}

}  // namespace velko::bunnyhop2
