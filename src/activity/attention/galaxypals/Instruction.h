#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::galaxypals {

/// Lets the player refuel five ships, in a window on the game.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "starfield"}; }
    void initGameElements() override;
    std::vector<Scene> scenes() override;
};

}  // namespace velko::galaxypals
