#pragma once

#include "activity/thinking/rirezevuro/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::rirezevuro {

/// How long the player takes to draw a pipe through one cell.
inline constexpr Seconds CELL_TIME = 0.2s;

/// Whether the pair of a type lies on its kept path, joined.
inline bool isLaid(const TrailBoard& board, int type) {
    const std::vector<Cell>& path = board.solution().at(type);
    if (!board.ends()[2 * type].connected) return false;
    return std::all_of(path.begin() + 1, path.end() - 1,
                       [&](Cell cell) { return board.at(cell) == TrailBoard::PIPE + type; });
}

/// The stage points of a path as a board shows it.
inline std::vector<Point> pointsOf(const PlayGround& playground, const std::vector<Cell>& path) {
    std::vector<Point> points;
    for (const Cell cell : path) points.push_back(playground.stageCenter(cell));
    return points;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    // Draws the kept path of the first pair that is not laid on it and whose way is free of other pipes;
    // where every such way is blocked, a tap on a connector of the pair in the way takes that pair's pipe
    // away.
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!playground.takesTouches()) return;
        const TrailBoard& board = playground.board();
        std::optional<int> blocked;
        for (int type = 0; type < board.pairs(); ++type) {
            if (isLaid(board, type)) continue;
            const std::vector<Cell>& path = board.solution()[type];
            const auto other = std::find_if(path.begin() + 1, path.end() - 1, [&](Cell cell) {
                return board.at(cell) != TrailBoard::EMPTY && board.at(cell) != TrailBoard::PIPE + type;
            });
            if (other != path.end() - 1) {
                if (!blocked) blocked = board.at(*other) - TrailBoard::PIPE;
                continue;
            }
            driver.drag(CELL_TIME * std::ssize(path), pointsOf(playground, path));
            return;
        }
        if (blocked) driver.tap(playground.stageCenter(board.solution()[*blocked].front()));
    }
};

}  // namespace velko::rirezevuro
