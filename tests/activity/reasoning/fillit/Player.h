#pragma once

#include "activity/reasoning/fillit/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::fillit {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 7.5s; }

private:
    void turn(Game& game) override {
        const PlayGround& board = game.playGround();
        if (!board.takesTouches()) return;
        Volleys::State state = board.state();
        const Volleys& volleys = board.volleys();
        // Go on from the board as it stands; where that cannot be won, give it up.
        const auto solution = solvePuzzle(volleys, state);
        if (!solution.solved()) return driver.tap(game.retryButton());
        driver.wait(0.5s);
        driver.tap(*board.cannons().at(solution.moves.front()));
    }
};

}  // namespace velko::fillit
