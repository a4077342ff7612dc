/*
 * Runs the sample board as the middle of three scenes: it takes touches until the board is won and
 * deals again after a failure, and the last scene waits for the play button.
 */
#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::lastpiggy {

/// Lets the player win the sample board.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "yard_scenery"}; }
    std::vector<Scene> scenes() override {
        return {{},
                {.enter = start(), .touchable = true, .until = Gate::success, .onFail = deal()},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::lastpiggy
