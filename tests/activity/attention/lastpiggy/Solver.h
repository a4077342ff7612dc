#pragma once

#include "activity/attention/lastpiggy/Board.h"

namespace velko::lastpiggy {

struct Move {
    Cell from;
    Cell to;
};

/// The first move of a way to win; none if the board is won or lost.
inline std::optional<Move> winningMove(const Board& board) {
    if (board.isWon()) return std::nullopt;
    for (const Cell from : board.grid().cells()) {
        if (!isPiggy(board.grid()[from])) continue;
        for (const Cell to : board.targets(from)) {
            Board next = board;
            next.move(from, to);
            if (next.isWon() || winningMove(next)) return Move{from, to};
        }
    }
    return std::nullopt;
}

}  // namespace velko::lastpiggy
