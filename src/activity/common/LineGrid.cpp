/*
 * Finds, clears and refills lines on a grid whose tests all come down to counting equal neighbours
 * outward from one cell. The grid and the bag are the state that changes; the bag moves on with
 * each tile dealt, turned away or refilled. A cascade needs its steps in order: clearing leaves
 * gaps, falling gathers them at the top of their columns, and refilling closes them. Refilling
 * first would leave nothing to fall.
 */
#include "activity/common/LineGrid.h"

#include <algorithm>
#include <stdexcept>

namespace velko {

LineGrid::LineGrid(int cols, int rows, int kinds, int copies, Random& random)
    : _grid(cols, rows, EMPTY), _kinds(kinds) {
    if (kinds < LINE) throw std::invalid_argument("a line-free deal needs three kinds or more");
    std::vector<int> bag;
    for (int copy = 0; copy < copies; ++copy) {
        for (int kind = 0; kind < kinds; ++kind) bag.push_back(kind);
    }
    _bag = Ring<int>(random.shuffled(std::move(bag)));
}

// Leaves the starting cell itself out of the count. From an empty cell it would count empty
// neighbours, which is why `run` answers for those first.
int LineGrid::runAlong(Cell cell, Cell step) const {
    const int kind = _grid[cell];
    int length = 0;
    for (Cell next = cell + step; _grid.contains(next) && _grid[next] == kind; next = next + step) ++length;
    return length;
}

int LineGrid::run(Cell cell, Along along) const {
    if (_grid[cell] == EMPTY) return 0;
    const Cell step = along == Along::row ? Cell{1, 0} : Cell{0, 1};
    // Counts the cell once and then both ways from it: in the middle of three equal tiles this is
    // 1 + 1 + 1 = 3.
    return 1 + runAlong(cell, step) + runAlong(cell, Cell{} - step);
}

bool LineGrid::inLine(Cell cell) const {
    return run(cell, Along::row) >= LINE || run(cell, Along::column) >= LINE;
}

void LineGrid::deal() {
    // Tiles left from an earlier deal would otherwise count towards lines with the new ones, and
    // more than two kinds could be turned away.
    for (int& kind : _grid) kind = EMPTY;
    for (const Cell cell : _grid.cells()) {
        // Only the cells to the left and above are dealt, so at most kinds that would be the third of a line
        // are turned away: two at the most, out of three or more.
        do {
            _grid[cell] = _bag.next();
        } while (inLine(cell));
    }
}

// Does not check that the cells are neighbours; that is up to the caller. A swap that makes no
// line is undone before returning.
bool LineGrid::trySwap(Cell first, Cell second) {
    std::swap(_grid[first], _grid[second]);
    if (inLine(first) || inLine(second)) return true;
    std::swap(_grid[first], _grid[second]);
    return false;
}

bool LineGrid::wouldLine(Cell first, Cell second) const {
    // Works on a copy of the whole object, bag included, so the cost grows with the board.
    LineGrid trial = *this;
    std::swap(trial._grid[first], trial._grid[second]);
    return trial.inLine(first) || trial.inLine(second);
}

std::vector<Cell> LineGrid::lineThrough(Cell cell) const {
    if (!inLine(cell)) return {};
    // The cell goes in once, and each walk starts beside it, so a crossing is not listed twice. A
    // row of three and a column of four through the cell give 1 + 2 + 3 = 6 cells.
    std::vector<Cell> cells{cell};
    for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
        // A shorter run across a line is left out: two equal tiles in the column do not clear
        // along with three in the row.
        if (run(cell, step.col ? Along::row : Along::column) < LINE) continue;
        for (const Cell way : {step, Cell{} - step}) {
            for (Cell next = cell + way; _grid.contains(next) && _grid[next] == _grid[cell];
                 next = next + way) {
                cells.push_back(next);
            }
        }
    }
    return cells;
}

std::vector<Cell> LineGrid::allInLines() const {
    std::vector<Cell> cells;
    for (int row = rows() - 1; row >= 0; --row) {
        for (int col = 0; col < cols(); ++col) {
            if (inLine({col, row})) cells.push_back({col, row});
        }
    }
    return cells;
}

void LineGrid::clear(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) _grid[cell] = EMPTY;
}

std::vector<LineGrid::Fall> LineGrid::fall() {
    std::vector<Fall> falls;
    for (int col = 0; col < cols(); ++col) {
        // Going up from the bottom lets a cell that has just been vacated be filled in turn. With
        // tiles in rows 0 and 2 of four, 2 falls to 3 and then 0 to 2. The moves are listed in an
        // order in which each target is free by its turn. Row 0 has nothing above it and is not
        // visited.
        for (int row = rows() - 1; row >= 1; --row) {
            const Cell gap{col, row};
            if (_grid[gap] != EMPTY) continue;
            Cell above{col, row - 1};
            while (above.row > 0 && _grid[above] == EMPTY) --above.row;
            // The search reached the top without finding a tile, so the rest of the column is
            // empty too.
            if (_grid[above] == EMPTY) break;
            _grid[gap] = std::exchange(_grid[above], EMPTY);
            falls.push_back({above, gap});
        }
    }
    return falls;
}

std::vector<LineGrid::Drop> LineGrid::refill() {
    std::vector<Drop> drops;
    for (int row = rows() - 1; row >= 0; --row) {
        for (int col = 0; col < cols(); ++col) {
            const Cell cell{col, row};
            if (_grid[cell] != EMPTY) continue;
            _grid[cell] = _bag.next();
            // Judged before later tiles arrive: if three equal tiles fill a row from the left,
            // only the third is marked.
            drops.push_back({cell, _grid[cell], inLine(cell)});
        }
    }
    return drops;
}

}  // namespace velko
