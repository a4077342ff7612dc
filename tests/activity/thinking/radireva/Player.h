/*
 * Plays RadirEva by solving the board as it stands, then tapping the cells of the solution and the
 * play button.
 */
#pragma once

#include "Puzzle.h"
#include "activity/thinking/radireva/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::radireva {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 31s; }

private:
    void turn(Game& game) override {
        const PlayGround& ground = game.playGround();
        if (!ground.touchable() || !game.playButton().enabled()) return;

        std::vector<Code> items;
        for (const auto& stuff : game.stuffs()) items.insert(items.end(), stuff->quantity(), stuff->type());
        // A move names a cell but not its item, so the items must be listed in the order in which
        // the cards are emptied below. With cards of 2 and 1, the first two cells belong to the
        // first card.
        const PuzzleSolution<Cell> solution = solve(ground.grid(), ground.dog(), items);
        if (!solution.solved()) throw std::logic_error("a board that cannot be won");
        const std::vector<Cell>& cells = solution.moves;

        driver.wait(2s);
        auto cell = cells.begin();
        for (const auto& stuff : game.stuffs()) {
            if (!stuff->selected()) driver.tap(*stuff);
            while (stuff->quantity() > 0 && cell != cells.end()) {
                driver.wait(0.7s);
                driver.tap(ground.toStage(ground.centerOf(*cell++)));
            }
        }
        driver.tap(game.playButton());
    }
};

}  // namespace velko::radireva
