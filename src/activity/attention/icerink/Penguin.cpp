#include "Penguin.h"

#include "engine/Random.h"

namespace velko::icerink {
namespace {

constexpr double BASIC_FPS = 25;
constexpr double PENGUIN_OFFSET_Y = -52;

}  // namespace

// Each has a rate of its own, so that they do not waddle in step.
Penguin::Penguin() : Clip("penguin_idle", {.fps = BASIC_FPS + rng().between(1, 5)}) {
    setPivot({0, -PENGUIN_OFFSET_Y});
}

void Penguin::setMoving(bool moving) {
    if (std::exchange(_isMoving, moving) != moving) setFrames(moving ? "penguin_move" : "penguin_idle");
}

}  // namespace velko::icerink
