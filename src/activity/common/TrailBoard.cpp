/*
 * Checks a board's data, then turns touches into trails. The grid and the pipe lists of the ends
 * describe the same trails, so a change to one must be made to the other. `touchBegan` picks an
 * end, `touchMoved` lengthens, shortens or joins its trail, and `touchEnded` lets go of it.
 * Joining or leaving the grid also lets go, after which moves do nothing until an end is touched
 * again.
 */
#include "TrailBoard.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/assets/DataError.h"

namespace velko {
namespace {

std::string where(Cell cell) {
    return " at row " + std::to_string(cell.row) + ", column " + std::to_string(cell.col);
}

}  // namespace

TrailBoard::TrailBoard(int cols, int rows, const std::vector<Cell>& tiles,
                       const std::vector<std::array<Cell, 2>>& pairs, std::vector<std::vector<Cell>> solution,
                       TrailRules rules)
    : _solution(std::move(solution)), _rules(rules) {
    if (cols < 1 || rows < 1 || cols > rules.maxCols || rows > rules.maxRows) {
        throw DataError("a trail board has 1 to " + std::to_string(rules.maxRows) + " rows and 1 to " +
                        std::to_string(rules.maxCols) + " columns");
    }
    // Cells start without ground and the tiles open them, so a tile met twice is one that is no
    // longer `VACANT`.
    _grid = Grid<int>(cols, rows, VACANT);
    for (const Cell tile : tiles) {
        if (!_grid.contains(tile)) throw DataError("a ground tile lies off the board" + where(tile));
        if (_grid[tile] != VACANT) throw DataError("a ground tile is listed twice" + where(tile));
        _grid[tile] = EMPTY;
    }
    if (pairs.empty() || std::ssize(pairs) > rules.maxPairs)
        throw DataError("a trail board has 1 to " + std::to_string(rules.maxPairs) + " pairs");
    // The index of a pair becomes its type. Types must stay below `PIPE`, as a type of 10 would
    // read as a pipe cell of type 0.
    for (int type = 0; type < std::ssize(pairs); ++type) {
        for (const Cell cell : pairs[type]) {
            // Ends need `EMPTY` ground, which also refuses two ends on the same cell.
            if (!_grid.contains(cell) || _grid[cell] != EMPTY)
                throw DataError("an end of a pair stands on no free ground" + where(cell));
            _grid[cell] = type;
            _ends.push_back({.type = type, .cell = cell});
        }
    }
    // `this->` is needed because the parameter `pairs` hides the method.
    if (!_solution.empty() && std::ssize(_solution) != this->pairs())
        throw DataError("a board keeps one path a pair");
}

int TrailBoard::partnerOf(int end) const {
    const int type = _ends.at(end).type;
    for (int other = 0; other < std::ssize(_ends); ++other) {
        if (other != end && _ends[other].type == type) return other;
    }
    throw std::logic_error("an end without its partner");
}

// Clears both ends, since an earlier trail may have been drawn from either, and a join marks both
// as connected.
void TrailBoard::clearPiping(int end) {
    for (const int member : {end, partnerOf(end)}) {
        TrailEnd& each = _ends[member];
        shortenTo(each, 0);
        each.connected = false;
    }
}

void TrailBoard::shortenTo(TrailEnd& end, std::size_t length) {
    // Gives the dropped cells back to the grid while the list still names them: cutting 5 pipes to
    // 2 empties those at indexes 2 to 4.
    for (std::size_t index = length; index < end.pipes.size(); ++index) _grid[end.pipes[index]] = EMPTY;
    end.pipes.resize(std::min(length, end.pipes.size()));
}

TrailStep TrailBoard::touchBegan(Cell cell) {
    if (!_grid.contains(cell)) return TrailStep::none;
    const int value = _grid[cell];
    if (value < 0) return TrailStep::none;
    // Values from 0 to `PIPE` - 1 stand only where the constructor put an end, so the search below
    // finds one. A touched pipe cell selects no end.
    if (value < PIPE) {
        const auto end = std::ranges::find_if(_ends, [cell](const TrailEnd& e) { return e.cell == cell; });
        _current = static_cast<int>(end - _ends.begin());
        // Drawing always starts afresh from the end touched.
        clearPiping(*_current);
    }
    return TrailStep::selected;
}

TrailStep TrailBoard::touchMoved(Cell cell) {
    if (!_current) return TrailStep::none;
    if (!_grid.contains(cell)) {
        clearPiping(*_current);
        _current.reset();
        return TrailStep::wrong;
    }
    TrailEnd& end = _ends[*_current];
    const int value = _grid[cell];
    const Cell last = end.pipes.empty() ? end.cell : end.pipes.back();
    if (value == VACANT) return TrailStep::none;
    if (value >= 0 && value < PIPE) {
        // The end's own cell comes here too and is turned down, as it is not the partner's.
        const int partner = partnerOf(*_current);
        // The trail must have come up beside the partner, or an unsolved board could pass.
        if (cell != _ends[partner].cell || !besides(last, cell)) return TrailStep::none;
        // Without pipes, `last` is the end itself, so this is the case of two ends side by side.
        if (end.pipes.empty() && !_rules.joinsWithoutPipe) return TrailStep::none;
        end.connected = true;
        _ends[partner].connected = true;
        _current.reset();
        return TrailStep::joined;
    }
    if (value >= PIPE && value != PIPE + end.type) return TrailStep::none;
    // A pipe of this type can only be in this end's list, because `touchBegan` cleared the
    // partner's.
    const auto laid = std::ranges::find(end.pipes, cell);
    if (laid != end.pipes.end()) {
        // The cell gone back to is kept: with pipes A, B, C, D, returning to B leaves A, B.
        shortenTo(end, static_cast<std::size_t>(laid - end.pipes.begin()) + 1);
        return TrailStep::shortened;
    }
    // A finger that skips a cell lays nothing; the trail goes on once it is beside the last cell
    // again.
    if (!besides(last, cell)) return TrailStep::none;
    end.pipes.push_back(cell);
    _grid[cell] = PIPE + end.type;
    return TrailStep::selected;
}

// An unjoined trail keeps its pipes when the finger lifts, but its ends are not connected, so the
// board does not count as solved.
bool TrailBoard::touchEnded() {
    _current.reset();
    return isSolved();
}

bool TrailBoard::isSolved() const {
    return std::ranges::none_of(_grid, [](int value) { return value == EMPTY; }) &&
           std::ranges::all_of(_ends, [](const TrailEnd& end) { return end.connected; });
}

}  // namespace velko
