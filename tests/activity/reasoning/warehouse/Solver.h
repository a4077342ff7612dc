/*
 * Searches a board's positions breadth first, with sets of cells held as 64-bit masks. The
 * constructor works out the live cells and queues the start; solving then expands states in the
 * order they were queued. They stay in one growing vector, so an index is both a place in the
 * queue and a link back to the state before.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>

#include "activity/reasoning/warehouse/Board.h"

namespace velko::warehouse {

struct Push {
    Cell box;
    Direction direction;
};

/// Finds the fewest pushes that solve a board of up to 7 × 8 cells inside its walls, breadth first.
class Solver {
public:
    explicit Solver(const Board& board)
        : _floor(setOf(board.floorCells())), _seats(setOf(board.seats())), _live(_seats) {
        // Works backwards from the seats: with a live cell in column 3, column 4 joins if it and
        // column 5, where the worker would stand, are floor.
        for (Cells before = 0; before != _live;) {
            before = _live;
            for (const Direction pull : DIRECTIONS) {
                _live |= shifted(_live, pull) & _floor & shifted(_floor, opposite(pull));
            }
        }
        consider(setOf(board.position().boxes), setOf({board.position().worker}), {});
    }

    /// None if the board is solved already, or cannot be.
    std::vector<Push> solve() {
        for (std::size_t index = 0; index < _states.size(); ++index) {
            if (_states[index].boxes == _seats) return pushesTo(index);
            expand(index);
        }
        return {};
    }

private:
    /// One bit for each cell. The eighth of each row is never floor, so no shift wraps round.
    using Cells = std::uint64_t;
    static constexpr int STRIDE = 8;

    struct Origin {
        std::size_t state = 0;
        Push push{};
    };
    struct State {
        Cells boxes;
        Cells reach;
        Origin origin;
    };

    static Cells setOf(const std::vector<Cell>& cells) {
        Cells set = 0;
        for (const auto [col, row] : cells) {
            if (col < 1 || col >= STRIDE || row < 1 || row > STRIDE)
                throw std::out_of_range("too large a map");
            // The cell (3, 2) becomes bit 10, and expand turns 10 back into column 10 % 8 + 1 = 3
            // and row 10 / 8 + 1 = 2.
            set |= Cells{1} << ((row - 1) * STRIDE + col - 1);
        }
        return set;
    }

    static Cells shifted(Cells cells, Direction direction) {
        const int bits = isHorizontal(direction) ? 1 : STRIDE;
        return direction == Direction::right || direction == Direction::down ? cells << bits : cells >> bits;
    }

    void consider(Cells boxes, Cells reach, const Origin& origin) {
        // Spreads the worker's cell over all it can walk to, so states that differ only in where
        // it stands within that area count as one.
        for (Cells before = 0; before != reach;) {
            before = reach;
            reach |= (reach << 1 | reach >> 1 | reach << STRIDE | reach >> STRIDE) & _floor & ~boxes;
        }
        if (_seen.emplace(boxes, reach).second) _states.push_back({boxes, reach, origin});
    }

    void expand(std::size_t index) {
        // A copy, since consider appends to the vector and may move its elements while this loop
        // still reads the state.
        const State state = _states[index];
        for (const Direction direction : DIRECTIONS) {
            for (Cells rest = shifted(state.reach, direction) & state.boxes; rest != 0; rest &= rest - 1) {
                const int bit = std::countr_zero(rest);
                const Cells from = Cells{1} << bit;
                const Cells to = shifted(from, direction) & _live & ~state.boxes;
                const Cell box{bit % STRIDE + 1, bit / STRIDE + 1};
                if (to != 0) consider(state.boxes ^ from ^ to, from, {index, {box, direction}});
            }
        }
    }

    std::vector<Push> pushesTo(std::size_t index) const {
        std::vector<Push> pushes;
        // Index 0 is the start, which no push led to; the walk back gathers the last push first.
        for (; index != 0; index = _states[index].origin.state) pushes.push_back(_states[index].origin.push);
        std::ranges::reverse(pushes);
        return pushes;
    }

    Cells _floor;
    Cells _seats;
    Cells _live;  ///< where a box can still get to a seat from
    std::vector<State> _states;
    std::set<std::pair<Cells, Cells>> _seen;
};

}  // namespace velko::warehouse
