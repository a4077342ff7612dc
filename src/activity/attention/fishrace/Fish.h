#pragma once

#include <string>

#include "engine/display/Clip.h"

namespace velko::fishrace {

/// A swimming fish. It faces right, and its position is that of its nose.
class Fish : public Clip {
public:
    static constexpr int OPPONENT_KINDS = 6;
    static constexpr std::string_view HERO_FRAMES = "hero_";

    /// Kinds count from 1.
    static std::string opponentFrames(int kind) { return "fish" + std::to_string(kind) + "_"; }

    explicit Fish(std::string_view frames) : Clip(frames) {
        setAnchor(CENTER_RIGHT);
        setTouchable(false);
    }
};

}  // namespace velko::fishrace
