#pragma once

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::zavidarid {

/// Tells the story, and lets the player fill the cup of the first level.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "tutorial_dunes"}; }

    /// The faucet hangs from the top edge, so the demo is shrunk to begin below the messages.
    void initGameElements() override {
        demo().prepare(1);
        demo().fitInto(demoArea(0));
    }

    std::vector<Scene> scenes() override {
        const auto dealAgain = [this] {
            sceneScope().after(1s, [this] { demo().prepare(1); });
            sceneScope().after(1.5s, start());
        };
        return {{},
                {.enter = start(), .touchable = true, .until = Gate::success, .onFail = dealAgain},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::zavidarid
