#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::bunnyhop {

/// Leads the bunny along the lead-in: one column, over the gap, and onto the food, with the fire in view.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.fade = 0.5s, .scenery = "shore"}; }
    std::vector<Scene> scenes() override;

    /// Offers one hop button, until it is pressed.
    Scene tryHop(int columns, Seconds fadeIn, Seconds touchableAfter = 0s);
};

}  // namespace velko::bunnyhop
