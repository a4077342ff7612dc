/*
 * Plays the tutorial in three scenes, which wait for the message, for three successes and for the
 * play button.
 */
#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::lastegg {

/// Lets the player catch three eggs.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    static constexpr int SUCCESS_COUNT = 3;

    InstructionLayout layout() const override { return {.fade = 0.5s, .scenery = "farmyard"}; }
    // deal() returns an action; the second pair of parentheses runs it.
    void initGameElements() override { deal()(); }
    std::vector<Scene> scenes() override {
        return {{.until = Gate::messageShown}, practice(SUCCESS_COUNT), {.until = Gate::playButton}};
    }
};

}  // namespace velko::lastegg
