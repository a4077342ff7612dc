#pragma once

#include <optional>
#include <vector>

#include "activity/attention/lastpiggy/Board.h"
#include "activity/common/PuzzleSearch.h"

namespace velko::lastpiggy {

/// The pen's rules for the search: a move takes a piggy to one of its targets.
struct Pen {
    struct State {
        Board board;

        bool operator==(const State& other) const { return board.grid() == other.board.grid(); }
        std::size_t hash() const { return hashOf(board.grid()); }
    };
    struct Move {
        Cell from;
        Cell to;
    };

    std::vector<Move> moves(const State& state) const {
        std::vector<Move> moves;
        for (const Cell from : state.board.grid().cells()) {
            if (!isPiggy(state.board.grid()[from])) continue;
            for (const Cell to : state.board.targets(from)) moves.push_back({from, to});
        }
        return moves;
    }
    State apply(State state, const Move& move) const {
        state.board.move(move.from, move.to);
        return state;
    }
    bool isSolved(const State& state) const { return state.board.isWon(); }
};

/// The first move of a shortest way to win; none if the board is won or lost.
inline std::optional<Pen::Move> winningMove(const Board& board) {
    const auto solution = solvePuzzle(Pen{}, {board});
    if (solution.moves.empty()) return std::nullopt;
    return solution.moves.front();
}

}  // namespace velko::lastpiggy
