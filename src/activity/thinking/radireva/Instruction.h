#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::radireva {

/// Shows a board of the first level, and lets the player solve it.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "cloud_bank"}; }

    std::vector<Scene> scenes() override {
        return {{.enter = [this] { demo().prepare(1); }},
                {.enter = start(), .touchable = true, .until = Gate::success, .onFail = deal()},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::radireva
