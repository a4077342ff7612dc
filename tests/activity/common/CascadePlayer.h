#pragma once

#include <optional>

#include "activity/common/CascadeGame.h"
#include "drive/ScriptedPlayer.h"

namespace velko {

/// A swap that lines tiles up, and how many it clears at once.
struct LineSwap {
    Cell from;
    Direction direction;
    int cleared;
};

/// The swaps of a grid that clear the most, the lowest first, so that more falls after them.
inline std::optional<LineSwap> bestSwap(const LineGrid& grid) {
    std::optional<LineSwap> best;
    for (int row = grid.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < grid.cols(); ++col) {
            for (const Direction direction : {Direction::right, Direction::down}) {
                const Cell from{col, row};
                const Cell to = from.neighbor(direction);
                if (!grid.contains(to) || !grid.wouldLine(from, to)) continue;
                LineGrid trial = grid;
                trial.trySwap(from, to);
                const int cleared =
                    static_cast<int>(trial.lineThrough(from).size() + trial.lineThrough(to).size());
                if (!best || cleared > best->cleared) best = LineSwap{from, direction, cleared};
            }
        }
    }
    return best;
}

/// Plays any game of one `CascadeBoard`, making the swap that clears the most whenever the board is still.
template <std::derived_from<CascadeGame> Game>
class CascadePlayer : public PlayerOf<Game> {
public:
    using PlayerOf<Game>::PlayerOf;

private:
    void turn(Game& game) override {
        const CascadeBoard& board = game.board();
        if (!board.takesTouches() || !board.isPlaying() || board.isBusy()) return;
        const std::optional<LineSwap> swap = bestSwap(board.grid());
        if (!swap) return;
        const Point from = board.toStage(board.centerOf(swap->from));
        Driver& driver = this->driver;
        driver.wait(0.3s);
        if (board.handling() == CascadeBoard::Handling::pushes) return driver.swipe(from, swap->direction);
        if (board.selected() != swap->from) driver.tap(from);
        driver.wait(0.3s);
        driver.tap(board.toStage(board.centerOf(swap->from.neighbor(swap->direction))));
    }
};

}  // namespace velko
