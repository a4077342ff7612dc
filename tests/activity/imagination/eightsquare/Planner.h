#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "activity/imagination/eightsquare/Lawn.h"

namespace velko::eightsquare {

/// Which of the waiting plates to lay, and the cell of its top-left corner.
struct Move {
    std::size_t block = 0;
    Cell at;
};

namespace planner {

/// Cells of the plot, one bit each: bit row × 8 + column.
using Bits = std::uint64_t;

inline constexpr Bits bitOf(Cell cell) {
    return Bits{1} << (cell.row * Plot::COLS + cell.col);
}

inline Bits bitsOf(const Plot& plot) {
    Bits bits = 0;
    for (int row = 0; row < Plot::ROWS; ++row) {
        for (int col = 0; col < Plot::COLS; ++col) {
            if (plot.isGrassed({col, row})) bits |= bitOf({col, row});
        }
    }
    return bits;
}

/// The cells of every full row and column.
inline Bits fullLines(Bits grass) {
    constexpr Bits ROW = 0xFF;
    constexpr Bits COLUMN = 0x0101010101010101;
    Bits lines = 0;
    for (int i = 0; i < Plot::ROWS; ++i) {
        if ((grass & ROW << (Plot::COLS * i)) == ROW << (Plot::COLS * i)) lines |= ROW << (Plot::COLS * i);
        if ((grass & COLUMN << i) == COLUMN << i) lines |= COLUMN << i;
    }
    return lines;
}

/// A place where a plate lies wholly on the plot, with the cells its turf covers there.
struct Place {
    Cell at;
    Bits turf = 0;
};

inline std::vector<Place> placesOf(const Turf& turf) {
    std::vector<Place> places;
    for (int row = 0; row + turf.rows() <= Plot::ROWS; ++row) {
        for (int col = 0; col + turf.cols() <= Plot::COLS; ++col) {
            Place place{{col, row}};
            for (const Cell cell : turf.cells()) {
                if (turf[cell]) place.turf |= bitOf(place.at + cell);
            }
            places.push_back(place);
        }
    }
    return places;
}

inline bool fitsSomewhere(const std::vector<Place>& places, Bits grass) {
    return std::ranges::any_of(places, [grass](const Place& place) { return (place.turf & grass) == 0; });
}

/// The plates that need the most room: the corners of five, the square, and the bars of three and four.
inline const std::vector<std::vector<Place>>& bulkyPlates() {
    static const std::vector<std::vector<Place>> plates = [] {
        std::vector<std::vector<Place>> all;
        for (const auto& rows : std::vector<std::vector<std::vector<int>>>{
                 {{1, 1, 1}, {0, 0, 1}, {0, 0, 1}},
                 {{0, 0, 1}, {0, 0, 1}, {1, 1, 1}},
                 {{1, 0, 0}, {1, 0, 0}, {1, 1, 1}},
                 {{1, 1, 1}, {1, 0, 0}, {1, 0, 0}},
                 {{1, 1}, {1, 1}},
                 {{1, 1, 1, 1}},
                 {{1}, {1}, {1}, {1}},
                 {{1, 1, 1}},
                 {{1}, {1}, {1}},
             }) {
            all.push_back(placesOf(turfFrom(rows)));
        }
        return all;
    }();
    return plates;
}

/// How good a plot is to go on from: room for the bulky plates, few bare cells shut in, and little grass.
inline double worthOf(Bits grass) {
    double worth = 0;
    for (const auto& places : bulkyPlates()) {
        if (!fitsSomewhere(places, grass)) worth -= 30;
    }
    for (int row = 0; row < Plot::ROWS; ++row) {
        for (int col = 0; col < Plot::COLS; ++col) {
            const Cell cell{col, row};
            if (grass & bitOf(cell)) {
                worth -= 1;
                continue;
            }
            int walls = 0;
            for (const Direction way : DIRECTIONS) {
                const Cell next = cell.neighbor(way);
                const bool inside =
                    next.col >= 0 && next.row >= 0 && next.col < Plot::COLS && next.row < Plot::ROWS;
                if (!inside || (grass & bitOf(next))) ++walls;
            }
            worth -= walls >= 3 ? 8 : walls;
        }
    }
    return worth;
}

/// A plate laid, with the lines it clears taken away.
struct Step {
    std::size_t plate = 0;
    Cell at;
    Bits grass = 0;
    int cleared = 0;
    double guess = 0;
};

/// Points count far above the look of the plot; a plot on which a waiting plate no longer fits ends the play.
inline constexpr double POINT = 10;
inline constexpr double JAMMED = -1e6;
/// How many of the best-looking steps are followed further with three plates to lay, and with two.
inline constexpr std::size_t FOLLOWED_OF_THREE = 16;
inline constexpr std::size_t FOLLOWED_OF_TWO = 8;

/// The best worth that the plates in `left` (bits of their indices) can still reach, and the step that
/// starts it.
inline std::pair<double, std::optional<Step>> plan(Bits grass, unsigned left,
                                                   const std::vector<std::vector<Place>>& plates) {
    if (left == 0) return {worthOf(grass), std::nullopt};
    std::vector<Step> steps;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        if (!(left & 1u << i)) continue;
        for (const Place& place : plates[i]) {
            if (place.turf & grass) continue;
            const Bits laid = grass | place.turf;
            const Bits lines = fullLines(laid);
            const int cleared = std::popcount(lines);
            steps.push_back({i, place.at, laid & ~lines, cleared, 0});
        }
    }
    if (steps.empty()) return {JAMMED, std::nullopt};
    const std::size_t count = std::popcount(left);
    if (count > 1) {
        for (Step& step : steps) step.guess = POINT * step.cleared + worthOf(step.grass);
        const std::size_t kept = std::min(steps.size(), count > 2 ? FOLLOWED_OF_THREE : FOLLOWED_OF_TWO);
        std::ranges::partial_sort(steps, steps.begin() + kept, std::ranges::greater{}, &Step::guess);
        steps.resize(kept);
    }
    double best = -1e18;
    std::optional<Step> first;
    for (const Step& step : steps) {
        const double worth =
            POINT * step.cleared + plan(step.grass, left & ~(1u << step.plate), plates).first;
        if (worth > best) best = worth, first = step;
    }
    return {best, first};
}

}  // namespace planner

/// The first of the moves that lay every waiting plate for the most points, leaving the plot in the best
/// shape.
inline std::optional<Move> bestMove(const Plot& plot, const std::vector<const Turf*>& waiting) {
    std::vector<std::vector<planner::Place>> plates;
    for (const Turf* turf : waiting) plates.push_back(planner::placesOf(*turf));
    const auto [worth, step] = planner::plan(planner::bitsOf(plot), (1u << waiting.size()) - 1, plates);
    if (!step) return std::nullopt;
    return Move{step->plate, step->at};
}

}  // namespace velko::eightsquare
