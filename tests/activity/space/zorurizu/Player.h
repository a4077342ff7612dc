#pragma once

#include <algorithm>

#include "activity/space/zorurizu/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zorurizu {

/// Walks the kitty along the shortest way out, stopping on every flower that lies on that way, and draws
/// only as far as the screen shows.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// The tiles of the next drawing, from the cat's tile on.
    static std::vector<Cell> nextStroke(const PlayGround& board) {
        const Maze& maze = board.maze();
        std::vector<Cell> way = maze.shortestWay(board.catTile(), maze.exit());
        const std::vector<Cell> flowers = board.flowers();
        const auto flower = std::find_if(way.begin() + 1, way.end(), [&flowers](Cell tile) {
            return std::ranges::find(flowers, tile) != flowers.end();
        });
        if (flower != way.end()) way.erase(flower + 1, way.end());
        const auto offScreen =
            std::ranges::find_if(way, [&board](Cell tile) { return !isInReach(board.onScreen(tile)); });
        way.erase(offScreen, way.end());
        return way;
    }

    /// Draws a path through the middles of tiles, no faster than one tile in two frames.
    void draw(const PlayGround& board, const std::vector<Cell>& tiles) {
        std::vector<Point> points;
        for (const Cell tile : tiles) points.push_back(onStage(board, tile));
        driver.drag(STEP_TIME * static_cast<double>(tiles.size()), points);
    }

    static Point onStage(const PlayGround& board, Cell tile) { return board.toStage(board.onScreen(tile)); }

    Seconds cardMoment() const override { return 20s; }

private:
    static constexpr Seconds STEP_TIME = 0.07s;
    static constexpr double MARGIN = 40;
    static constexpr double TOP_MARGIN = 24;

    static bool isInReach(Point onScreen) {
        const Rect stage = stageRect();
        return onScreen.x >= MARGIN && onScreen.x < stage.width - MARGIN && onScreen.y >= TOP_MARGIN &&
               onScreen.y < stage.height - MARGIN;
    }

    void turn(Game& game) override {
        const PlayGround& board = game.playground();
        if (!game.isPlaying() || !board.isPlaying() || board.isWalking()) return;
        const std::vector<Cell> stroke = nextStroke(board);
        if (stroke.size() < 2) return;
        driver.wait(0.2s);
        draw(board, stroke);
    }
};

}  // namespace velko::zorurizu
