#pragma once

#include <deque>
#include <map>
#include <optional>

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

/// A shortest way to join the start to the end, found breadth first; none if there is none. A board that is
/// joined already needs no slide, though the game only sees it after one.
inline std::optional<std::vector<Slide>> solve(const Board& start) {
    const auto key = [](const Board& board) {
        std::vector<Cell> cells;
        for (const Tile& tile : board.tiles()) cells.push_back(tile.cell);
        return cells;
    };
    std::deque<std::pair<Board, std::vector<Slide>>> open{{start, {}}};
    std::map<std::vector<Cell>, bool> seen{{key(start), true}};
    for (; !open.empty(); open.pop_front()) {
        const auto& [board, path] = open.front();
        if (board.isSolved()) return path;
        for (const Slide slide : slides(board)) {
            Board next = board;
            next.slide(slide.tile, slide.to);
            if (!seen.emplace(key(next), true).second) continue;
            open.emplace_back(std::move(next), path).second.push_back(slide);
        }
    }
    return std::nullopt;
}

}  // namespace velko::vizuzeriva
