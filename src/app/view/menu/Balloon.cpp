/*
 * Moves a balloon up the screen frame by frame until it is off the top, then sets it below again
 * with the same column, sway and speed. `release` takes the column from its caller and draws the
 * rest at random.
 */
#include "app/view/menu/Balloon.h"

#include "engine/Engine.h"

namespace velko {
namespace {

constexpr int MIN_SWAY = 50;
constexpr int MAX_SWAY = 79;
constexpr int MIN_SPEED = 15;
constexpr int MAX_SPEED = 29;
constexpr double SWAY_RATE = 5;  ///< radians a second

}  // namespace

void Balloon::build() {
    setAnchor(CENTER);
    eachFrame([this] { rise(); });
}

void Balloon::release(double startX) {
    _startX = startX;
    setRotation(rng().uniform(0, PI));
    _varienceX = rng().between(MIN_SWAY, MAX_SWAY);
    _speedY = rng().between(MIN_SPEED, MAX_SPEED);
    setX(startX);
    goBelowScreen();
}

void Balloon::rise() {
    // x is worked out afresh from `_startX`, so the sway does not drift. A full swing takes 2 * PI
    // / 5, about 1.3 seconds.
    setPosition(
        {std::trunc(_startX + _varienceX * std::sin(engineTime().count() * SWAY_RATE)), y() - _speedY});
    if (y() < -height()) goBelowScreen();
}

void Balloon::goBelowScreen() {
    setY(std::trunc(stageRect().bottom() + height()));
}

}  // namespace velko
