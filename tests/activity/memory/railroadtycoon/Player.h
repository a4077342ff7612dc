#pragma once

#include "activity/memory/railroadtycoon/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::railroadtycoon {

/// A route from the train to the home that crosses no block, as the player remembers the board.
inline std::vector<Cell> clearRoute(const Layout& layout) {
    Grid grid;
    grid.initialize(layout.cols, layout.rows);
    grid.setWalls(layout.blocks());
    const std::optional<Route> route = grid.search(layout.train(), layout.home());
    if (!route || route->cells.size() < 3) return {};
    for (const Cell cell : route->cells) {
        if (grid.isWall(cell)) return {};
    }
    return route->cells;
}

/// A drag through the centres of the cells, in stage space.
inline std::vector<Point> dragThrough(const PlayGround& board, const std::vector<Cell>& cells) {
    std::vector<Point> points;
    for (const Cell cell : cells) points.push_back(board.toStage(PlayGround::centerOf(cell)));
    return points;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 2.6s; }

private:
    void turn(Game& game) override {
        const PlayGround& board = game.playground();
        if (!board.takesTouches() || board.railway().isConnected() || board.isTweening()) return;
        const std::vector<Cell> route = clearRoute(board.railway().layout());
        if (route.empty()) return;
        driver.drag(0.1s * route.size(), dragThrough(board, route));
    }
};

}  // namespace velko::railroadtycoon
