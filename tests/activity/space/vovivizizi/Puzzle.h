#pragma once

#include <array>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/space/vovivizizi/Board.h"

namespace velko::vovivizizi {

/// A mirror carried from one cell to another.
struct MirrorMove {
    Cell from;
    Cell to;
};

/// The board as a puzzle: a state is where the mirrors of each colour stand, in order, since two mirrors of a
/// colour are alike; a move carries one to a free ground cell.
class Mirrors {
public:
    using State = std::array<std::vector<Cell>, COLORS>;
    using Move = MirrorMove;

    explicit Mirrors(Layout layout) : _layout(std::move(layout)) {}

    static State stateOf(const std::vector<Mirror>& mirrors) {
        State state;
        for (const Mirror& mirror : mirrors) state.at(mirror.type).push_back(mirror.cell);
        for (std::vector<Cell>& cells : state) std::ranges::sort(cells);
        return state;
    }
    State start() const { return stateOf(_layout.mirrors); }

    std::vector<Move> moves(const State& state) const {
        const Board board = boardOf(state);
        std::vector<Move> moves;
        for (const std::vector<Cell>& cells : state) {
            for (const Cell from : cells) {
                for (int row = 0; row < board.rows(); ++row) {
                    for (int col = 0; col < board.cols(); ++col) {
                        if (board.tile({col, row}) == Board::GROUND_TILE) moves.push_back({from, {col, row}});
                    }
                }
            }
        }
        return moves;
    }

    State apply(State state, const Move& move) const {
        for (std::vector<Cell>& cells : state) {
            const auto found = std::ranges::find(cells, move.from);
            if (found == cells.end()) continue;
            *found = move.to;
            std::ranges::sort(cells);
        }
        return state;
    }

    bool isSolved(const State& state) const { return boardOf(state).isSolved(); }

private:
    Board boardOf(const State& state) const {
        Layout layout = _layout;
        layout.mirrors.clear();
        for (int type = 0; type < COLORS; ++type) {
            for (const Cell cell : state.at(type)) layout.mirrors.push_back({type, cell});
        }
        return Board(layout);
    }

    Layout _layout;
};

}  // namespace velko::vovivizizi
