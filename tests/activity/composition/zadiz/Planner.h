#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "activity/composition/zadiz/Track.h"

namespace velko::zadiz {

/// Where to lay a piece: the orientation and the pivot's cell.
struct Move {
    int orientation = 0;
    Cell pivot;
};

namespace planner {

inline constexpr int LARGEST_SIDE = 7;

using Sides = std::array<Direction, 2>;

inline Sides sorted(Sides sides) {
    if (static_cast<int>(sides[0]) > static_cast<int>(sides[1])) std::swap(sides[0], sides[1]);
    return sides;
}

/// The frame of a rectangle of cells: each cell with the way its track must run to go round.
using Frame = std::map<Cell, Sides>;

inline Frame frameOf(Cell topLeft, int width, int height) {
    Frame frame;
    const Cell bottomRight = topLeft + Cell{width - 1, height - 1};
    for (int col = topLeft.col; col <= bottomRight.col; ++col) {
        for (int row = topLeft.row; row <= bottomRight.row; ++row) {
            const bool atLeft = col == topLeft.col, atRight = col == bottomRight.col;
            const bool atTop = row == topLeft.row, atBottom = row == bottomRight.row;
            if ((atLeft || atRight) && (atTop || atBottom)) {
                frame[{col, row}] = sorted(
                    {atLeft ? Direction::right : Direction::left, atTop ? Direction::down : Direction::up});
            } else if (atTop || atBottom) {
                frame[{col, row}] = sorted({Direction::left, Direction::right});
            } else if (atLeft || atRight) {
                frame[{col, row}] = sorted({Direction::up, Direction::down});
            }
        }
    }
    return frame;
}

inline const std::vector<Frame>& allFrames() {
    static const std::vector<Frame> frames = [] {
        std::vector<Frame> all;
        for (int width = 2; width <= LARGEST_SIDE; ++width) {
            for (int height = 2; height <= LARGEST_SIDE; ++height) {
                for (int col = 0; col + width <= COLS; ++col) {
                    for (int row = 0; row + height <= ROWS; ++row)
                        all.push_back(frameOf({col, row}, width, height));
                }
            }
        }
        return all;
    }();
    return frames;
}

/// How many cells of the frame the piece leaves empty, if it can be part of it and nothing on the frame
/// runs astray.
inline std::optional<int> missingAfter(const Frame& frame, const Board& board, const Layout& layout,
                                       Cell pivot) {
    for (const PieceCell& cell : layout) {
        const auto it = frame.find(pivot + cell.offset);
        if (it == frame.end() || it->second != sorted(openings(cell.code))) return std::nullopt;
    }
    int missing = 0;
    for (const auto& [cell, sides] : frame) {
        const Code& code = board.grid()[cell];
        if (code == EMPTY) {
            const bool covered = std::ranges::any_of(
                layout, [&, at = cell](const PieceCell& piece) { return pivot + piece.offset == at; });
            // Corners come fewer than straights.
            const bool corner = sides[0] != opposite(sides[1]);
            missing += covered ? 0 : corner ? 2 : 1;
        } else if (sorted(openings(code)) != sides) {
            return std::nullopt;
        }
    }
    return missing;
}

}  // namespace planner

/// A good place for a piece: one that closes a loop, else one that goes toward the rectangle of track
/// nearest completion, else one out of the way at the edge of the board. None if it fits nowhere.
inline std::optional<Move> bestMove(const Board& board, int kind) {
    std::optional<Move> best;
    double bestValue = -1e9;
    for (int orientation = 0; orientation < NO_ORIENTATIONS; ++orientation) {
        const Layout& layout = layoutOf(kind, orientation);
        for (const Cell pivot : board.grid().cells()) {
            if (!board.fits(kind, orientation, pivot)) continue;
            Board after = board;
            double value = 0;
            if (const int tiles = tileCount(after.place(kind, orientation, pivot)); tiles > 0) {
                value = 10000 + tiles;
            } else {
                std::optional<double> toward;
                for (const planner::Frame& frame : planner::allFrames()) {
                    if (const auto missing = planner::missingAfter(frame, board, layout, pivot)) {
                        const double frameValue = 5000 - 100.0 * *missing - static_cast<double>(frame.size());
                        toward = std::max(toward.value_or(frameValue), frameValue);
                    }
                }
                // Out of the way: as far from the middle as it can lie.
                double away = 0;
                for (const PieceCell& cell : layout) {
                    const Cell at = pivot + cell.offset;
                    away += std::abs(at.col - COLS / 2) + std::abs(at.row - ROWS / 2);
                }
                value = toward.value_or(away / std::ssize(layout) - 100.0 * std::ssize(layout));
            }
            if (value > bestValue) {
                bestValue = value;
                best = Move{orientation, pivot};
            }
        }
    }
    return best;
}

}  // namespace velko::zadiz
