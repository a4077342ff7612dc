#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/reasoning/warehouse/Board.h"

namespace velko::warehouse {

/// The board's rules for the search, for a board of up to 7 × 8 cells inside its walls: a move is a push,
/// and the worker's walks between pushes are free.
class Pushes {
public:
    /// One bit for each cell. The eighth of each row is never floor, so no shift wraps round.
    using Cells = std::uint64_t;

    struct State {
        Cells boxes;
        Cells reach;  ///< where the worker can walk

        bool operator==(const State&) const = default;
        std::size_t hash() const { return hashOf(boxes, reach); }
    };
    struct Move {
        Cell box;
        Direction direction;
    };

    explicit Pushes(const Board& board)
        : _floor(setOf(board.floorCells())), _seats(setOf(board.seats())), _live(_seats) {
        for (Cells before = 0; before != _live;) {
            before = _live;
            for (const Direction pull : DIRECTIONS) {
                _live |= shifted(_live, pull) & _floor & shifted(_floor, opposite(pull));
            }
        }
        _start = stateOf(setOf(board.position().boxes), setOf({board.position().worker}));
    }

    const State& start() const { return _start; }

    /// Only pushes that leave the box where it can still reach a seat.
    std::vector<Move> moves(const State& state) const {
        std::vector<Move> moves;
        for (const Direction direction : DIRECTIONS) {
            for (Cells rest = shifted(state.reach, direction) & state.boxes; rest != 0; rest &= rest - 1) {
                const int bit = std::countr_zero(rest);
                if (target(state, Cells{1} << bit, direction) != 0) {
                    moves.push_back({{bit % STRIDE + 1, bit / STRIDE + 1}, direction});
                }
            }
        }
        return moves;
    }
    State apply(const State& state, const Move& move) const {
        const Cells from = setOf({move.box});
        return stateOf(state.boxes ^ from ^ target(state, from, move.direction), from);
    }
    bool isSolved(const State& state) const { return state.boxes == _seats; }

private:
    static constexpr int STRIDE = 8;

    static Cells setOf(const std::vector<Cell>& cells) {
        Cells set = 0;
        for (const auto [col, row] : cells) {
            if (col < 1 || col >= STRIDE || row < 1 || row > STRIDE)
                throw std::out_of_range("too large a map");
            set |= Cells{1} << ((row - 1) * STRIDE + col - 1);
        }
        return set;
    }

    static Cells shifted(Cells cells, Direction direction) {
        const int bits = isHorizontal(direction) ? 1 : STRIDE;
        return direction == Direction::right || direction == Direction::down ? cells << bits : cells >> bits;
    }

    /// Where a box goes when it is pushed; none if it cannot go there.
    Cells target(const State& state, Cells box, Direction direction) const {
        return shifted(box, direction) & _live & ~state.boxes;
    }

    State stateOf(Cells boxes, Cells reach) const {
        for (Cells before = 0; before != reach;) {
            before = reach;
            reach |= (reach << 1 | reach >> 1 | reach << STRIDE | reach >> STRIDE) & _floor & ~boxes;
        }
        return {boxes, reach};
    }

    Cells _floor;
    Cells _seats;
    Cells _live;  ///< where a box can still get to a seat from
    State _start;
};

/// The fewest pushes that solve a board; none if it is solved already, or cannot be.
inline std::vector<Pushes::Move> solve(const Board& board) {
    const Pushes pushes(board);
    return solvePuzzle(pushes, pushes.start()).moves;
}

}  // namespace velko::warehouse
