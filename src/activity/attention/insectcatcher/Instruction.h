#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::insectcatcher {

/// Lets the player fill the cages of the first level.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    /// The message band is this much higher than the dashboard, and would cover the top of the plate.
    static constexpr double DEMO_Y = 32;

    InstructionLayout layout() const override { return {.scenery = "flower_bed"}; }

    void initGameElements() override {
        demo().setY(DEMO_Y);
        demo().prepare(1);
    }

    std::vector<Scene> scenes() override {
        return {{.until = Gate::messageShown},
                {.enter = start(), .touchable = true, .until = Gate::success},
                {.enter = [this] { demo().prepare(1); }, .until = Gate::playButton}};
    }
};

}  // namespace velko::insectcatcher
