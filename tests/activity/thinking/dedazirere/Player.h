#pragma once

#include "activity/common/MazePathFinder.h"
#include "activity/thinking/dedazirere/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::dedazirere {

/// Finds its way to the food and presses it out on the pad, the maze's own directions whatever its turn.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 6s; }

    /// The press that takes the beetle one cell along its way.
    static std::optional<Direction> nextStep(const Maze& maze) {
        const std::vector<Cell> way = findMazePath(maze.grid(), maze.player().cell, maze.goal());
        if (way.size() < 2) return std::nullopt;
        const Cell next = way[1];
        const Cell from = maze.player().cell;
        return directionOf(
            {static_cast<double>(next.col - from.col), static_cast<double>(next.row - from.row)});
    }

private:
    void turn(Game& game) override {
        if (!game.isRacing() || game.maze().moving() || !game.navigator().takesTouches()) return;
        const auto step = nextStep(game.maze());
        if (!step) return;
        driver.wait(0.3s);
        if (!game.isRacing()) return;
        driver.tap(game.navigator().button(*step));
    }
};

}  // namespace velko::dedazirere
