#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::findingnemo {

/// Brings schools until the player has answered one rightly.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "reef"}; }

    std::vector<Scene> scenes() override {
        return {{.until = Gate::messageShown},
                {.touchable = true, .until = Gate::success, .onFail = deal()},
                fadeToPlayButton(1s)};
    }
};

}  // namespace velko::findingnemo
