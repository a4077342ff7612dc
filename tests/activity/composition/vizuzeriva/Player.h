#pragma once

#include "Solver.h"
#include "activity/composition/vizuzeriva/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vizuzeriva {

/// How long it takes the player to drag one tile over, from the board being given back to the next drag.
inline constexpr Seconds DRAG_TIME = 0.3s;

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 7s; }

private:
    // Drags each tile of a shortest solution from its middle to the middle of the cell it goes to.
    void turn(Game& game) override {
        const PlayGround& board = game.playground();
        if (!board.isPlaying()) return;
        const auto plan = solve(board.board());
        if (!plan || plan->empty()) return;
        const Slide slide = plan->front();
        const Point from = board.block(slide.tile).stageBounds().center();
        const Point to = board.toStage({(slide.to.col + 0.5) * TILE_SIZE, (slide.to.row + 0.5) * TILE_SIZE});
        driver.drag(DRAG_TIME, {from, to});
    }
};

}  // namespace velko::vizuzeriva
