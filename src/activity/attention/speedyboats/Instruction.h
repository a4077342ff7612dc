/*
 * Stages the tutorial: a message, then a live run that starts over after each failure, then the
 * play button.
 */
#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::speedyboats {

/// Lets the player run the first level until it goes without a crash.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.band = InstructionLayout::Band::bottom}; }

    std::vector<Scene> scenes() override {
        const auto startOver = [this] {
            // Clearing first brings back the hero and tile 0, so that each new attempt has the
            // whole level's distance to go.
            demo().clearGame();
            deal()();
        };
        return {{.until = Gate::messageShown},
                {.enter = start(),
                 .touchable = true,
                 .until = Gate::success,
                 .onFail = startOver,
                 .onPass = [this] { demo().stop(); }},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::speedyboats
