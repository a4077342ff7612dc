#pragma once

#include <optional>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/imagination/doviduruvavizi/Board.h"

namespace velko::doviduruvavizi {

/// The board's rules for the search: a move is the next card of the programme.
struct Cards {
    using State = Board;
    using Move = Heading;

    std::vector<Heading> moves(const Board& board) const {
        if (board.isOver()) return {};
        return {HEADINGS.begin(), HEADINGS.end()};
    }
    Board apply(Board board, Heading card) const {
        board.step(card);
        return board;
    }
    bool isSolved(const Board& board) const { return board.isOver() && board.verdict() == SUCCESS; }
};

/// A programme that parks both riders; none if the board cannot be solved.
inline std::optional<std::vector<Heading>> solve(const Level& level) {
    auto solution = solvePuzzle(Cards{}, Board(level));
    if (!solution.solved()) return std::nullopt;
    return std::move(solution.moves);
}

}  // namespace velko::doviduruvavizi
