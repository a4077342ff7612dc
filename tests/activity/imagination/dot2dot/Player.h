#pragma once

#include "Bridges.h"
#include "activity/imagination/dot2dot/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::dot2dot {

/// Lays a bridge over the tiles of a board with one finger: down on the home where it begins, one tile a
/// frame, and up.
inline void layBridge(Driver& driver, const PlayGround& playground, Cell home,
                      const std::vector<Cell>& tiles) {
    driver.down(playground.toStage(PlayGround::centerOf(home)));
    for (const Cell tile : tiles) driver.move(playground.toStage(PlayGround::centerOf(tile)));
    driver.up();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4.2s; }

private:
    void turn(Game& game) override {
        const Board& board = game.playground().board();
        if (!game.isPlaying() || !board.drawable()) return;
        const auto& homes = board.layout().startings;
        driver.wait(0.3s);
        // A bridge begun elsewhere goes by a touch on the home where it does not begin.
        if (!board.paths().empty()) {
            const Cell other = board.paths().front() == homes[0] ? homes[1] : homes[0];
            return driver.tap(game.playground().toStage(PlayGround::centerOf(other)));
        }
        if (const auto tiles = solve(board.layout())) layBridge(driver, game.playground(), homes[0], *tiles);
    }
};

}  // namespace velko::dot2dot
