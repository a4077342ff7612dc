#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::warehouse {

/// Shows the first map, and lets the player solve it.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "lagoon_at_dusk"}; }

    std::vector<Scene> scenes() override {
        return {{.enter = [this] { demo().prepare(1); }},
                {.enter = start(), .touchable = true, .until = Gate::success},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::warehouse
