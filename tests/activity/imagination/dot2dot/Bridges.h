#pragma once

#include <optional>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/imagination/dot2dot/Board.h"

namespace velko::dot2dot {

/// A board's rules for the search: a move drags the bridge on by one tile. Moves after which the free tiles
/// could no longer all be passed are left out: a free tile with fewer than two ways in and out, or one that
/// the bridge's end can no longer reach.
struct Bridges {
    struct State {
        Board board;

        bool operator==(const State& other) const {
            return board.paths().back() == other.board.paths().back() && tiles() == other.tiles();
        }
        std::size_t hash() const { return hashOf(board.paths().back(), tiles()); }
        std::vector<int> tiles() const {
            std::vector<int> tiles;
            for (int row = 0; row < board.layout().rows; ++row) {
                for (int col = 0; col < board.layout().cols; ++col) tiles.push_back(board.at({col, row}));
            }
            return tiles;
        }
    };
    using Move = Cell;

    /// A board with its bridge begun at the first home.
    static State start(const Layout& layout) {
        State state{Board(layout)};
        state.board.touch(layout.startings[0]);
        return state;
    }

    std::vector<Move> moves(const State& state) const {
        std::vector<Move> moves;
        if (!state.board.drawable()) return moves;
        for (const Direction direction : DIRECTIONS) {
            const Cell next = state.board.paths().back().neighbor(direction);
            if (!contains(state.board, next)) continue;
            const int tile = state.board.at(next);
            if (tile == SWAMP_TILE || (tile == HOME_TILE && next != state.board.paths().front())) {
                if (isPromising(apply(state, next).board)) moves.push_back(next);
            }
        }
        return moves;
    }
    State apply(State state, const Move& move) const {
        state.board.drag(move);
        return state;
    }
    bool isSolved(const State& state) const {
        Board board = state.board;
        return !board.drawable() && board.test();
    }

private:
    static bool contains(const Board& board, Cell cell) {
        return cell.col >= 0 && cell.row >= 0 && cell.col < board.layout().cols &&
               cell.row < board.layout().rows;
    }

    static bool isPromising(const Board& board) {
        const Cell end = board.paths().back();
        const Cell goal = board.paths().front() == board.layout().startings[0] ? board.layout().startings[1]
                                                                               : board.layout().startings[0];
        if (!board.drawable()) return true;
        const auto isFree = [&](Cell cell) { return contains(board, cell) && board.at(cell) == SWAMP_TILE; };
        int free = 0;
        for (int row = 0; row < board.layout().rows; ++row) {
            for (int col = 0; col < board.layout().cols; ++col) {
                const Cell cell{col, row};
                if (!isFree(cell)) continue;
                ++free;
                int ways = 0;
                for (const Direction direction : DIRECTIONS) {
                    const Cell next = cell.neighbor(direction);
                    ways += isFree(next) || next == end || next == goal;
                }
                if (ways < 2) return false;
            }
        }
        // Every free tile, and the goal, must still be reachable from the end over free tiles.
        std::vector<Cell> open{end};
        std::vector<Cell> seen{end};
        bool reachesGoal = false;
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            for (const Direction direction : DIRECTIONS) {
                const Cell next = cell.neighbor(direction);
                if (next == goal) reachesGoal = true;
                if (!isFree(next) || std::ranges::find(seen, next) != seen.end()) continue;
                seen.push_back(next);
                open.push_back(next);
            }
        }
        return reachesGoal && std::ssize(seen) == free + 1;
    }
};

/// The tiles that a bridge from the first home passes, the home left out; none if there is no such bridge.
inline std::optional<std::vector<Cell>> solve(const Layout& layout) {
    auto solution = solvePuzzle(Bridges{}, Bridges::start(layout));
    if (!solution.solved()) return std::nullopt;
    return std::move(solution.moves);
}

}  // namespace velko::dot2dot
