#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::fishrace {

/// Lets the player swim the first race until it is won.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.band = InstructionLayout::Band::bottom}; }

    std::vector<Scene> scenes() override {
        return {{.until = Gate::messageShown},
                {.enter = start(), .touchable = true, .until = Gate::success, .onFail = deal()},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::fishrace
