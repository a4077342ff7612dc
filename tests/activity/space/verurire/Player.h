#pragma once

#include "activity/space/verurire/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::verurire {

/// How long the player takes to draw a trail through one cell.
inline constexpr Seconds CELL_TIME = 0.25s;

/// Whether the pair of a type lies on its kept path, joined.
inline bool isLaid(const Board& board, int type) {
    const std::vector<Cell>& path = board.solution().at(type);
    if (!board.ends()[2 * type].connected) return false;
    return std::all_of(path.begin() + 1, path.end() - 1,
                       [&](Cell cell) { return board.at(cell) == PIPE + type; });
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    // Draws the kept path of the first pair that is not laid on it and whose way is free of other trails;
    // where every such way is blocked, a tap on a flower of the pair in the way takes that pair's trail away.
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!playground.takesTouches()) return;
        const Board& board = playground.board();
        std::optional<int> blocked;
        for (int type = 0; type < board.pairs(); ++type) {
            if (isLaid(board, type)) continue;
            const std::vector<Cell>& path = board.solution()[type];
            const auto other = std::find_if(path.begin() + 1, path.end() - 1, [&](Cell cell) {
                return board.at(cell) != EMPTY_TILE && board.at(cell) != PIPE + type;
            });
            if (other != path.end() - 1) {
                if (!blocked) blocked = board.at(*other) - PIPE;
                continue;
            }
            std::vector<Point> points;
            for (const Cell cell : path) points.push_back(playground.stageCenter(cell));
            driver.drag(CELL_TIME * std::ssize(path), points);
            return;
        }
        if (blocked) driver.tap(playground.stageCenter(board.solution()[*blocked].front()));
    }
};

}  // namespace velko::verurire
