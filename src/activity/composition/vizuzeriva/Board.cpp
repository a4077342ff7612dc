/*
 * Builds a checked board from layout JSON, slides its tiles and follows the path from the start
 * tile. The constructor fills `_grid`, which maps a cell to an index in `_tiles`, or to -1 where
 * the cell is empty. After that `slide` changes a tile's cell and the grid together, because
 * `canSlide` and `trace` read both.
 */
#include "Board.h"

#include <string>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::vizuzeriva {
namespace {

bool isSide(int side) {
    return side >= LEFT && side <= DOWN;
}

}  // namespace

Direction directionOf(int side) {
    switch (side) {
        case LEFT: return Direction::left;
        case UP: return Direction::up;
        case RIGHT: return Direction::right;
        case DOWN: return Direction::down;
        default: throw std::invalid_argument("no direction for the side " + std::to_string(side));
    }
}

Board Board::parse(std::string_view json) {
    std::vector<Tile> tiles;
    for (const Json& entry : Json::parse(json, "a path layout")["blocks"].items()) {
        const auto values = entry.as<std::vector<int>>();
        if (values.size() != 5)
            throw DataError("a path tile has five numbers: col, row, dir1, dir2, moveable");
        // The file counts from 1 and cells count from 0: column 1, row 1 becomes {0, 0}.
        tiles.push_back({.cell = {values[0] - 1, values[1] - 1},
                         .dir1 = values[2],
                         .dir2 = values[3],
                         .moveable = values[4] != 0});
    }
    return Board(std::move(tiles));
}

Board::Board(std::vector<Tile> tiles) : _tiles(std::move(tiles)) {
    for (int index = 0; index < std::ssize(_tiles); ++index) {
        const Tile& tile = _tiles[index];
        const std::string where =
            " at column " + std::to_string(tile.cell.col + 1) + ", row " + std::to_string(tile.cell.row + 1);
        // Must come before the next check, which indexes the grid with this cell.
        if (!_grid.contains(tile.cell)) throw DataError("a path tile lies off the board" + where);
        if (_grid[tile.cell] >= 0) throw DataError("two path tiles lie" + where);
        if ((tile.dir1 != STATION && !isSide(tile.dir1)) || (tile.dir2 != STATION && !isSide(tile.dir2))) {
            throw DataError("a path tile opens on no side" + where);
        }
        // With equal sides `exitFrom` would return the side of entry, and `trace` would turn back
        // on itself.
        if (tile.isPath() && tile.dir1 == tile.dir2)
            throw DataError("a path tile has two equal sides" + where);
        if (tile.isStart()) {
            if (_start >= 0) throw DataError("a layout has two start tiles");
            _start = index;
        }
        if (tile.isEnd()) {
            if (_end >= 0) throw DataError("a layout has two end tiles");
            _end = index;
        }
        _grid[tile.cell] = index;
    }
    if (_start < 0 || _end < 0) throw DataError("a layout needs a start tile and an end tile");
}

std::optional<int> Board::tileAt(Cell cell) const {
    if (!_grid.contains(cell) || _grid[cell] < 0) return std::nullopt;
    return _grid[cell];
}

bool Board::canSlide(int index, Cell to) const {
    const Tile& tile = _tiles.at(index);
    // {1, 0} sums to 1 and passes; a diagonal {1, 1} sums to 2 and the tile's own cell to 0, so
    // both are refused.
    const Cell step = to - tile.cell;
    return tile.moveable && std::abs(step.col) + std::abs(step.row) == 1 && isEmpty(to);
}

bool Board::slide(int index, Cell to) {
    if (!canSlide(index, to)) return false;
    Tile& tile = _tiles[index];
    // The old cell is cleared while `tile.cell` still names it.
    _grid[tile.cell] = -1;
    _grid[to] = index;
    tile.cell = to;
    return true;
}

std::vector<int> Board::trace() const {
    std::vector<int> trace{_start};
    int exit = _tiles[_start].dir2;
    // A tile opens on at most two sides and the start on one, so the way never comes back to a tile.
    while (exit != STATION) {
        // Leaving {0, 0} by RIGHT (2) looks at {1, 0}, which must open to LEFT: (2 + 2) % 4 = 0.
        const std::optional<int> next = tileAt(_tiles[trace.back()].cell.neighbor(directionOf(exit)));
        if (!next || !_tiles[*next].opensTo(oppositeSide(exit))) break;
        trace.push_back(*next);
        // The end tile gives STATION here, which stops the loop with the end as the last entry.
        exit = _tiles[*next].exitFrom(oppositeSide(exit));
    }
    return trace;
}

}  // namespace velko::vizuzeriva
