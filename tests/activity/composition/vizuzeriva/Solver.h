#pragma once

#include <optional>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/composition/vizuzeriva/Board.h"

namespace velko::vizuzeriva {

struct Slide {
    int tile;
    Cell to;
};

/// The slides that a board allows, one wooden tile into one empty neighbouring cell each.
inline std::vector<Slide> slides(const Board& board) {
    std::vector<Slide> found;
    for (int tile = 0; tile < std::ssize(board.tiles()); ++tile) {
        for (const Direction direction : DIRECTIONS) {
            const Cell to = board.tile(tile).cell.neighbor(direction);
            if (board.canSlide(tile, to)) found.push_back({tile, to});
        }
    }
    return found;
}

/// The board's rules for the search: a move slides one wooden tile into an empty neighbouring cell.
struct Slides {
    struct State {
        Board board;

        std::vector<Cell> cells() const {
            std::vector<Cell> cells;
            for (const Tile& tile : board.tiles()) cells.push_back(tile.cell);
            return cells;
        }
        bool operator==(const State& other) const { return cells() == other.cells(); }
        std::size_t hash() const { return hashOf(cells()); }
    };
    using Move = Slide;

    std::vector<Slide> moves(const State& state) const { return slides(state.board); }
    State apply(State state, const Slide& slide) const {
        state.board.slide(slide.tile, slide.to);
        return state;
    }
    bool isSolved(const State& state) const { return state.board.isSolved(); }
};

/// A shortest way to join the start to the end; none if there is none. A board that is joined already needs
/// no slide, though the game only sees it after one.
inline std::optional<std::vector<Slide>> solve(const Board& start) {
    auto solution = solvePuzzle(Slides{}, {start});
    if (!solution.solved()) return std::nullopt;
    return std::move(solution.moves);
}

}  // namespace velko::vizuzeriva
