/*
 * Holds the rules of the plot as plain data, with no drawing. `lay` and `placeFor` both decide
 * through `fits`, so a place that is found can also be laid as long as the grass has not changed.
 * `fullLines` only reads; the caller passes its cells to `clear` to bare them.
 */
#include "Lawn.h"

#include <algorithm>

#include "engine/assets/DataError.h"

namespace velko::eightsquare {

Turf turfFrom(const std::vector<std::vector<int>>& rows) {
    if (rows.empty() || rows.front().empty()) throw DataError("a plate without turf");
    Turf turf(std::ssize(rows.front()), std::ssize(rows), false);
    for (const Cell cell : turf.cells()) {
        const std::vector<int>& row = rows[cell.row];
        if (std::ssize(row) != turf.cols()) throw DataError("the rows of a plate differ in length");
        turf[cell] = row[cell.col] != 0;
    }
    return turf;
}

bool Plot::fits(const Turf& turf, Cell at) const {
    // The bounds come first because the next line reads the grass at shifted cells. A plate three
    // wide fits at column 5 (5 + 3 = 8) but not at column 6.
    if (at.col < 0 || at.row < 0 || at.col + turf.cols() > COLS || at.row + turf.rows() > ROWS) return false;
    return std::ranges::none_of(turf.cells(), [&](Cell cell) { return turf[cell] && _grass[at + cell]; });
}

bool Plot::lay(const Turf& turf, Cell at) {
    if (!fits(turf, at)) return false;
    for (const Cell cell : turf.cells()) {
        if (turf[cell]) _grass[at + cell] = true;
    }
    return true;
}

std::vector<Cell> Plot::fullLines() const {
    std::vector<Cell> cells;
    Grid<char> counted(COLS, ROWS, false);
    const auto take = [&](std::vector<Cell> line) {
        if (!std::ranges::all_of(line, [&](Cell cell) { return _grass[cell]; })) return;
        for (const Cell cell : line) {
            // Marks the cell and tells whether it was marked before, so a full column and a full
            // row that cross give 15 cells, not 16.
            if (!std::exchange(counted[cell], true)) cells.push_back(cell);
        }
    };
    for (int col = 0; col < COLS; ++col) {
        std::vector<Cell> line;
        for (int row = 0; row < ROWS; ++row) line.push_back({col, row});
        take(line);
    }
    for (int row = 0; row < ROWS; ++row) {
        std::vector<Cell> line;
        for (int col = 0; col < COLS; ++col) line.push_back({col, row});
        take(line);
    }
    return cells;
}

void Plot::clear(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) _grass[cell] = false;
}

std::optional<Cell> Plot::placeFor(const Turf& turf) const {
    for (int row = 0; row + turf.rows() <= ROWS; ++row) {
        for (int col = 0; col + turf.cols() <= COLS; ++col) {
            if (fits(turf, {col, row})) return Cell{col, row};
        }
    }
    return std::nullopt;
}

std::vector<int> makeCycle(std::vector<std::vector<int>> groups, Random& random) {
    if (groups.empty()) throw DataError("no groups of plates");
    for (std::vector<int>& group : groups) random.shuffle(group);
    // Taken before the groups are shuffled, so the last group as passed in sets the number of
    // rounds. With {1, 2} and {3, 4, 5} there are three, and the third deals only from the longer
    // group.
    const std::size_t members = groups.back().size();
    random.shuffle(groups);
    std::vector<int> cycle;
    for (std::size_t member = 0; member < members; ++member) {
        for (const std::vector<int>& group : groups) {
            if (member < group.size()) cycle.push_back(group[member]);
        }
    }
    return cycle;
}

}  // namespace velko::eightsquare
