/*
 * Keeps the track as a grid of cell codes, each with two openings, and finds the loops in it.
 * Board::fits() has to be asked before Board::place(), which writes the cells of a piece without a
 * check, follows the track from the first of them and empties the cells of a loop that comes back
 * there. Pieces come from a fixed table, as offsets from a pivot cell.
 */
#include "Track.h"

#include <stdexcept>

namespace velko::zadiz {
namespace {

using enum Direction;

/// By kind, then orientation, in the order in which the cells run.
const std::array<std::array<Layout, NO_ORIENTATIONS>, NO_KINDS> LAYOUTS{{
    {{{{"11", {0, 0}}}, {{"13", {0, 0}}}, {{"33", {0, 0}}}, {{"31", {0, 0}}}}},
    {{{{"12", {0, 0}}}, {{"23", {0, 0}}}, {{"32", {0, 0}}}, {{"21", {0, 0}}}}},
    {{{{"12", {1, 0}}, {"11", {0, 0}}, {"21", {0, 1}}},
      {{"23", {0, 1}}, {"13", {0, 0}}, {"12", {-1, 0}}},
      {{"32", {-1, 0}}, {"33", {0, 0}}, {"23", {0, -1}}},
      {{"21", {0, -1}}, {"31", {0, 0}}, {"32", {1, 0}}}}},
    {{{{"21", {0, -1}}, {"21", {0, 0}}, {"21", {0, 1}}},
      {{"12", {1, 0}}, {"12", {0, 0}}, {"12", {-1, 0}}},
      {{"23", {0, 1}}, {"23", {0, 0}}, {"23", {0, -1}}},
      {{"32", {-1, 0}}, {"32", {0, 0}}, {"32", {1, 0}}}}},
    {{{{"23", {1, 1}}, {"13", {1, 0}}, {"12", {0, 0}}, {"11", {-1, 0}}, {"21", {-1, 1}}},
      {{"32", {-1, 1}}, {"33", {0, 1}}, {"23", {0, 0}}, {"13", {0, -1}}, {"12", {-1, -1}}},
      {{"21", {-1, -1}}, {"31", {-1, 0}}, {"32", {0, 0}}, {"33", {1, 0}}, {"23", {1, -1}}},
      {{"12", {1, -1}}, {"11", {0, -1}}, {"21", {0, 0}}, {"31", {0, 1}}, {"32", {1, 1}}}}},
}};

/// Where the trace leaves the cell it starts from.
Direction firstExit(const Code& code) {
    // Either opening would do, as a loop can be followed both ways round; the side must be one
    // that openings() gives for the code.
    if (code == "11" || code == "12" || code == "32") return right;
    if (code == "13") return down;
    return up;
}

}  // namespace

std::array<Direction, 2> openings(const Code& code) {
    if (code == "11") return {right, down};
    if (code == "13") return {left, down};
    if (code == "31") return {up, right};
    if (code == "33") return {up, left};
    if (code == "12" || code == "32") return {left, right};
    if (code == "21" || code == "23") return {up, down};
    throw std::invalid_argument("no track in the cell code " + code);
}

bool opensTo(const Code& code, Direction side) {
    // Tested first, because openings() throws on a cell without track.
    if (code == EMPTY) return false;
    const auto [one, other] = openings(code);
    return side == one || side == other;
}

const Layout& layoutOf(int kind, int orientation) {
    return LAYOUTS.at(kind).at(orientation);
}

bool Board::fits(int kind, int orientation, Cell pivot) const {
    for (const PieceCell& cell : layoutOf(kind, orientation)) {
        const Cell at = pivot + cell.offset;
        if (!_grid.contains(at) || _grid[at] != EMPTY) return false;
    }
    return true;
}

std::vector<Cell> Board::place(int kind, int orientation, Cell pivot) {
    const Layout& layout = layoutOf(kind, orientation);
    for (const PieceCell& cell : layout) _grid[pivot + cell.offset] = cell.code;
    // A new loop must run through the new piece, whose cells join end to end, so one trace from
    // its first cell finds it.
    std::vector<Cell> loop = loopThrough(pivot + layout.front().offset);
    for (const Cell cell : loop) _grid[cell] = EMPTY;
    return loop;
}

std::vector<Cell> Board::loopThrough(Cell start) const {
    std::vector<Cell> trace{start};
    Direction exit = firstExit(_grid[start]);
    Cell at = start;
    // Every cell has two openings, so the way on either breaks off or comes back into the start.
    for (int step = 0; step <= COLS * ROWS; ++step) {
        at = at.neighbor(exit);
        // The way breaks off at the edge, at an empty cell, or at track with no opening back to
        // the cell just left.
        if (!_grid.contains(at) || !opensTo(_grid[at], opposite(exit))) return {};
        // Tested before the push, so the start is listed once: a square of 11, 13, 33 and 31 gives
        // four cells.
        if (at == start) return trace;
        const auto [one, other] = openings(_grid[at]);
        // In through one opening, out through the other: moving left into an 11, which opens right
        // and down, the way on is down.
        exit = one == opposite(exit) ? other : one;
        trace.push_back(at);
    }
    return {};
}

}  // namespace velko::zadiz
