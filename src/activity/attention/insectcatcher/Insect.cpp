/*
 * Gives an insect its picture by kind and, when it takes off, a chance wing beat, heading and
 * velocity.
 */
#include "Insect.h"

#include "engine/Random.h"

namespace velko::insectcatcher {
namespace {

constexpr const char* INSECT_PREFIX = "insect_0";
constexpr int BASE_FPS = 12;
constexpr int FPS_VARIANCE = 3;
constexpr int SPEED_VARIANCE = 3;

int plusOrMinus() {
    return rng().chance(0.5) ? 1 : -1;
}

}  // namespace

Insect::Insect(int type) : Flier(INSECT_PREFIX + std::to_string(type), {.playing = false}), _type(type) {}

void Insect::fly() {
    const int beat = plusOrMinus();
    setFps(BASE_FPS + beat * rng().below(FPS_VARIANCE));
    play();

    const double heading = rng().uniform(0, 2 * PI);
    // Called once for each axis: the sign of the variance is drawn once and shared, while its
    // amount is drawn anew.
    const auto speed = [pace = plusOrMinus()] {
        return INIT_SPEED + pace * rng().between(1, SPEED_VARIANCE);
    };
    setRotation(heading);
    _velocity = {speed() * std::cos(heading), speed() * std::sin(heading)};
}

}  // namespace velko::insectcatcher
