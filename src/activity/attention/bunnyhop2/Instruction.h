#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::bunnyhop2 {

/// Leads the frog to the left, to the right, onto the food and past the pumpkin.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.fade = 0.5s}; }
    std::vector<Scene> scenes() override;

    /// Waits for a touch on that side, and refuses the other.
    Scene tryHop(Side wanted);
};

}  // namespace velko::bunnyhop2
