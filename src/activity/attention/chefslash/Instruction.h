/*
 * The tutorial prepares level 1 on the demo game, takes touches until a cut succeeds and then
 * waits at the play button.
 */
#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"

namespace velko::chefslash {

/// Lets the player halve the first level's orange.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    void initGameElements() override {
        demo().prepare(1);
        const Point underFood = demo().playGround().position();
        // Sent to the back so that the board lies beneath what the container already holds.
        gameContainer().add<Image>({.at = underFood, .anchor = CENTER}, "cutting_board")->sendToBack();
    }

    std::vector<Scene> scenes() override {
        return {{.touchable = true, .until = Gate::success}, {.until = Gate::playButton}};
    }
};

}  // namespace velko::chefslash
