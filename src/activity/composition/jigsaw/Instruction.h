#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::jigsaw {

/// Shows a picture of six pieces, and lets the player put it together again.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    void initGameElements() override { demo().place({.at = {63, 0.1 * scaledHeight()}, .scale = 0.9}); }

    std::vector<Scene> scenes() override {
        return {{.enter = [this] { demo().prepare(1); }},
                {.enter = start(), .touchable = true, .until = Gate::success},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::jigsaw
