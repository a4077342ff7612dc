#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::icerink {

/// Lets the player solve the puzzle of the first level.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "snow_scenery"}; }
    std::vector<Scene> scenes() override {
        return {{},
                {.enter = start(), .touchable = true, .until = Gate::success, .onFail = deal()},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::icerink
