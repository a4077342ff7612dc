/*
 * Plays Zadiz by script: a turn asks bestMove where the current block should go, then lays it with
 * taps on the board and the game's buttons.
 */
#pragma once

#include "activity/composition/zadiz/Game.h"
#include "activity/composition/zadiz/Planner.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zadiz {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 20s; }

private:
    // Moves the piece to the planner's cell, turns it and lays it.
    void turn(Game& game) override {
        const Block* block = game.playground().currentBlock();
        if (!game.isPlaying() || !block) return;
        const std::optional<Move> move = bestMove(game.playground().board(), block->kind());
        if (!move) return;
        driver.wait(0.3s);
        const PlayGround& board = game.playground();
        // The 0.5 aims at the middle of the pivot's cell, not its corner.
        driver.tap(board.toStage({(move->pivot.col + 0.5) * TILE_SIZE, (move->pivot.row + 0.5) * TILE_SIZE}));
        // Counts down, as a tap lowers the orientation by one: with four orientations, 0 to 1
        // takes (0 - 1 + 4) % 4 = 3 taps.
        for (int turns = (block->orientation() - move->orientation + NO_ORIENTATIONS) % NO_ORIENTATIONS;
             turns > 0; --turns) {
            driver.wait(0.2s);
            driver.tap(game.rotateButton());
        }
        driver.wait(0.2s);
        driver.tap(game.placeButton());
    }
};

}  // namespace velko::zadiz
