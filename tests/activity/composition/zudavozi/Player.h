#pragma once

#include "Planner.h"
#include "activity/composition/zudavozi/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zudavozi {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// A few words are found and a swap is under way.
    Seconds cardMoment() const override { return 12s; }

private:
    // Swipes the tile that the planner names.
    void turn(Game& game) override {
        const Board& board = game.board();
        if (!board.takesSwipes()) return;
        const std::optional<Move> move = _planner.nextMove(game.letters());
        if (!move) return;
        const LetterBlock& block = board.block(move->from);
        driver.swipe(block.toStage({BLOCK_SIZE / 2, BLOCK_SIZE / 2}), move->direction);
        driver.wait(0.6s);
    }

    planner::Planner _planner;
};

}  // namespace velko::zudavozi
