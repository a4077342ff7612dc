#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace velko::vizuzeriva {

inline constexpr int COLS = 4;
inline constexpr int ROWS = 4;

/// Sides as the layouts number them: 0 left, 1 up, 2 right, 3 down, and -1 for none.
inline constexpr int LEFT = 0;
inline constexpr int UP = 1;
inline constexpr int RIGHT = 2;
inline constexpr int DOWN = 3;
inline constexpr int STATION = -1;

constexpr int oppositeSide(int side) {
    return (side + 2) % 4;
}
Direction directionOf(int side);

/// A tile of a layout: the king's start tile opens on `dir2` alone, his end tile on `dir1` alone, a path tile
/// on both, a blank plate on neither. Rock tiles stay where they lie; wooden ones slide.
struct Tile {
    Cell cell;
    int dir1 = STATION;
    int dir2 = STATION;
    bool moveable = false;

    bool isStart() const { return dir1 == STATION && dir2 != STATION; }
    bool isEnd() const { return dir2 == STATION && dir1 != STATION; }
    bool isPath() const { return dir1 != STATION && dir2 != STATION; }
    bool opensTo(int side) const { return side != STATION && (dir1 == side || dir2 == side); }
    /// The side by which the way leaves a tile entered by `entry`: none for the end tile.
    int exitFrom(int entry) const { return dir1 == entry ? dir2 : dir1; }
    bool operator==(const Tile&) const = default;
};

/// A board of 4 by 4 cells with its tiles, where wooden tiles slide into empty neighbouring cells, and the
/// way that runs from the start tile as far as the tiles connect.
class Board {
public:
    /// A layout as the data file holds it, {"blocks": [[col, row, dir1, dir2, moveable], ...]}, counted from
    /// 1. A layout without exactly one start and one end, with two tiles in a cell, a tile off the board or a
    /// path tile whose sides are equal is refused with a `DataError`.
    static Board parse(std::string_view json);
    explicit Board(std::vector<Tile> tiles);

    const std::vector<Tile>& tiles() const { return _tiles; }
    const Tile& tile(int index) const { return _tiles.at(index); }
    int start() const { return _start; }
    int end() const { return _end; }
    std::optional<int> tileAt(Cell cell) const;
    bool isEmpty(Cell cell) const { return _grid.contains(cell) && !tileAt(cell); }

    /// Whether the tile is wooden and `to` is an empty cell beside it.
    bool canSlide(int index, Cell to) const;
    /// Says whether the tile moved.
    bool slide(int index, Cell to);

    /// The tiles from the start along the way, as far as each faces the last.
    std::vector<int> trace() const;
    bool isSolved() const { return trace().back() == _end; }

private:
    std::vector<Tile> _tiles;
    Grid<int> _grid{COLS, ROWS, -1};
    int _start = -1;
    int _end = -1;
};

}  // namespace velko::vizuzeriva
