/*
 * Leads the player from a message through a practice flight to the play button.
 */
#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::growvelko {

/// Lets the player fly until three passes come in a row.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    static constexpr int SUCCESS_COUNT = 3;

    InstructionLayout layout() const override { return {.fade = 0.5s, .scenery = "horizon"}; }
    void initGameElements() override { deal()(); }

    std::vector<Scene> scenes() override {
        // A crash wipes the passes counted so far and prepares level 1 afresh. Play starts again
        // half a second later, within the scene's scope.
        const auto startOver = [this] {
            restartCount();
            demo().prepare(1);
            sceneScope().after(0.5s, start());
        };
        Scene flight = practice(SUCCESS_COUNT);
        flight.onFail = startOver;
        return {{.until = Gate::messageShown}, flight, {.until = Gate::playButton}};
    }
};

}  // namespace velko::growvelko
