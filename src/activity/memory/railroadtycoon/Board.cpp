/*
 * Generates the boards and keeps the state of the track being drawn on them. Board generation
 * places the ends and one wall per inner column, searches a route between the ends, and scatters
 * the remaining blocks off that route. The railway then takes the finger's moves cell by cell, and
 * its pieces and outlets are worked out from the list of cells whenever they are asked for.
 * Drawing starts with begin(), without which enter() ignores every cell.
 */
#include "Board.h"

#include <algorithm>
#include <array>

namespace velko::railroadtycoon {
namespace {

constexpr int MIN_BLOCK = 3;
constexpr int MAX_BLOCK = 13;
constexpr std::array<Cell, 6> DIFFICULTIES{{{4, 3}, {5, 4}, {6, 4}, {7, 5}, {8, 5}, {9, 6}}};

bool areNeighbors(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

Direction towards(Cell from, Cell to) {
    return directionOf({static_cast<double>(to.col - from.col), static_cast<double>(to.row - from.row)});
}

}  // namespace

bool Layout::isBlock(Cell cell) const {
    return std::ranges::find(blocks(), cell) != blocks().end();
}

Layout tutorialLayout() {
    return {.cols = 5, .rows = 5, .map = {{0, 4}, {4, 0}, {1, 1}, {2, 3}, {3, 4}}};
}

Cell boardSizeOf(int level) {
    return DIFFICULTIES.at(std::clamp<std::size_t>(level, 1, DIFFICULTIES.size()) - 1);
}

int blocksOf(int level) {
    // Gives 3, 5, 7, 9, 11 and 13 blocks for levels 1 to 6 and stays at 13 from there on; levels
    // below 1 count as 1.
    return std::min(MAX_BLOCK, MIN_BLOCK + 2 * (std::max(level, 1) - 1));
}

void Grid::initialize(int cols, int rows) {
    _walls = velko::Grid<bool>(cols, rows, false);
}

void Grid::setWalls(std::span<const Cell> cells) {
    for (const Cell cell : cells) _walls[cell] = true;
}

std::optional<Route> Grid::search(Cell from, Cell to) const {
    return Astar(*this, {.allowDiag = false}).search(from, to);
}

Layout layOut(int level, Random& random) {
    const Cell size = boardSizeOf(level);
    Layout layout{.cols = size.col, .rows = size.row};
    Grid grid;
    std::optional<Route> route;
    // Draws a fresh arrangement whenever the search returns nothing.
    while (!route) {
        const std::vector<int> ends = random.shuffledIndices(layout.rows);
        const std::vector<int> walls = random.shuffledIndices(layout.rows);
        // Both rows come from one shuffled list without repeats, so the train and the home never
        // share a row.
        layout.map = {{0, ends[0]}, {layout.cols - 1, ends[1]}};
        // Boards with more inner columns than rows put the walls left over in the top row.
        for (int col = 1; col < layout.cols - 1; ++col) {
            // Level 5 is 8 by 5: its inner columns 1 to 5 get the five shuffled rows, and column 6
            // gets row 0.
            layout.map.push_back({col, col - 1 < std::ssize(walls) ? walls[col - 1] : 0});
        }
        grid.initialize(layout.cols, layout.rows);
        grid.setWalls(layout.blocks());
        route = grid.search(layout.train(), layout.home());
    }
    std::vector<Cell> spare;
    for (int row = 0; row < layout.rows; ++row) {
        for (int col = 0; col < layout.cols; ++col) {
            const Cell cell{col, row};
            // Leaving out the route's cells keeps every block added below off it; leaving out the
            // map's cells keeps blocks from doubling up.
            if (std::ranges::find(route->cells, cell) == route->cells.end() &&
                std::ranges::find(layout.map, cell) == layout.map.end()) {
                spare.push_back(cell);
            }
        }
    }
    random.shuffle(spare);
    // The 2 stands for the train and the home, which share the map with the blocks. Level 1 has
    // two walls and wants three blocks, so the map grows from 4 to 5 entries. Capping at the spare
    // cells keeps the loop below within its list.
    const std::size_t wanted =
        2 + std::min<std::size_t>(blocksOf(level), layout.map.size() - 2 + spare.size());
    for (std::size_t next = 0; layout.map.size() < wanted; ++next) layout.map.push_back(spare[next]);
    return layout;
}

Piece pieceIn(Cell cell, Cell before, std::optional<Cell> after) {
    const Direction back = towards(cell, before);
    // The track turns here if the cells before and after differ in both column and row: from (1,
    // 2) through (2, 2) to (2, 1) is a bend, on to (3, 2) is straight.
    if (after && after->col != before.col && after->row != before.row) {
        const Direction on = towards(cell, *after);
        // Each bend is named by the first of its two sides, going clockwise from the top.
        const auto clockwiseFrom = [](Direction side) { return (static_cast<int>(side) + 1) % 4; };
        const int a = clockwiseFrom(back);
        const int b = clockwiseFrom(on);
        // With top, right, bottom and left as 0 to 3, a bend between left and top has the sides 3
        // and 0. It yields 3 in either order, so the piece does not depend on the drawing
        // direction.
        return {.bend = true, .quarterTurns = (b == (a + 1) % 4) ? a : b};
    }
    return {.quarterTurns = isHorizontal(back) ? 0 : 1};
}

Railway::Railway(Layout layout) : _layout(std::move(layout)) {}

std::optional<Railway::End> Railway::endAt(Cell cell) const {
    if (cell == _layout.train()) return End::train;
    if (cell == _layout.home()) return End::home;
    return std::nullopt;
}

std::vector<Piece> Railway::pieces() const {
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < _pipes.size(); ++index) {
        // A track with pieces always has _from set, since enter() adds them only after begin().
        const Cell before = index == 0 ? cellOf(*_from) : _pipes[index - 1];
        std::optional<Cell> after;
        if (index + 1 < _pipes.size()) {
            after = _pipes[index + 1];
        } else if (_connected) {
            after = cellOf(*_from == End::train ? End::home : End::train);
        }
        pieces.push_back(pieceIn(_pipes[index], before, after));
    }
    return pieces;
}

std::optional<Direction> Railway::outletOf(End end) const {
    if (!_from || _pipes.empty()) return std::nullopt;
    if (end == *_from) return towards(cellOf(end), _pipes.front());
    // The far end opens only once the track is complete, and completion requires at least one
    // piece, so back() is valid.
    if (_connected) return towards(cellOf(end), _pipes.back());
    return std::nullopt;
}

bool Railway::begin(Cell cell) {
    const std::optional<End> end = endAt(cell);
    if (!end) return false;
    // Reached only for an end, so a touch elsewhere leaves the existing track as it is.
    erase();
    _from = end;
    _drawing = true;
    return true;
}

// Both ends are dealt with before any cell is added, so neither can become part of _pipes. Blocks
// are accepted like grass; blockedPipes() reports them once the track is complete.
Railway::Step Railway::enter(Cell cell) {
    if (!_drawing || !_layout.contains(cell)) return Step::none;
    const std::optional<End> end = endAt(cell);
    if (end && end != _from) {
        // Only from a piece beside it: a finger that jumps there from further away completes nothing.
        if (_pipes.empty() || !areNeighbors(_pipes.back(), cell)) return Step::none;
        _connected = true;
        _drawing = false;
        return Step::completed;
    }
    if (end) return Step::none;
    if (const auto on = std::ranges::find(_pipes, cell); on != _pipes.end()) {
        if (on + 1 == _pipes.end()) return Step::none;
        // Keeps the cell entered and drops what follows: going back to B on A, B, C, D leaves A,
        // B.
        _pipes.erase(on + 1, _pipes.end());
        return Step::cutBack;
    }
    if (!areNeighbors(endOfTrack(), cell)) return Step::none;
    _pipes.push_back(cell);
    return Step::laid;
}

void Railway::leave() {
    erase();
    _drawing = false;
}

// Leaves _from and _drawing to the callers, so after leave() the last starting end is still known.
void Railway::erase() {
    _pipes.clear();
    _connected = false;
}

std::vector<Cell> Railway::blockedPipes() const {
    std::vector<Cell> blocked;
    // An unfinished track also gives an empty list, so callers must check isConnected() before
    // taking it as a success.
    if (!_connected) return blocked;
    for (const Cell cell : _pipes) {
        if (_layout.isBlock(cell)) blocked.push_back(cell);
    }
    return blocked;
}

}  // namespace velko::railroadtycoon
