#pragma once

#include "engine/display/Clip.h"

namespace velko::bunnyhop2 {

/// It stands with its feet at its position.
class Froggy : public Clip {
public:
    /// How far its feet are below the top edge of the island that it stands on.
    static constexpr int OFFSET_Y = 22;

    Froggy() : Clip(IDLE) { setAnchor(BOTTOM_CENTER); }

    void idle() { setFrames(IDLE); }
    void jump() { setFrames(JUMP); }

private:
    static constexpr std::string_view IDLE = "froggy_idle_";
    static constexpr std::string_view JUMP = "froggy_jump_";
};

}  // namespace velko::bunnyhop2
