/*
 * Picks a piggy's animation by its kind and swaps the frames when that kind changes.
 */
#include "Piggy.h"

namespace velko::lastpiggy {
namespace {

constexpr double FPS = 24;

std::string_view clipOf(Kind kind) {
    constexpr std::array CLIPS{"piggy_idle_", "piggy_sleep_", "piggy_onemove_idle_", "piggy_onemove_sleep_",
                               "piggy_jump_idle_"};
    // Kinds count from 1, so kind 1 takes the first clip; at() throws for a kind beyond the fifth.
    return CLIPS.at(static_cast<int>(kind) - 1);
}

}  // namespace

Piggy::Piggy(Kind kind) : Clip(clipOf(kind), {.fps = FPS}), _kind(kind) {
    setAnchor(CENTER);
}

void Piggy::setKind(Kind kind) {
    // An unchanged kind leaves the running animation alone.
    if (std::exchange(_kind, kind) != kind) setFrames(clipOf(kind));
}

}  // namespace velko::lastpiggy
