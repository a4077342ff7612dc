#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::darozuvari {

/// Of every picture, and so of the board.
inline constexpr Size SOURCE_SIZE{720, 480};
/// How far the tray reaches round the picture.
inline constexpr double TRAY_LIP = 20;

/// How finely a level's picture is cut.
struct Cut {
    int cols = 1;
    int rows = 1;

    constexpr Size pieceSize() const { return {SOURCE_SIZE.width / cols, SOURCE_SIZE.height / rows}; }
};

/// The first level, and every one after it.
inline constexpr std::array DIMENSIONS{Cut{6, 4}, Cut{8, 6}};

constexpr const Cut& cutOf(int level) {
    return DIMENSIONS[level <= 1 ? 0 : 1];
}

enum class Tile { empty, occupied, bug };

/// A picture's cells, with its border laid from the start, and the ladybug walking among the empty inner
/// ones. A piece may be put on any empty cell; after each, the bug steps to a free neighbour, until it has
/// none.
class Board {
public:
    Board(int cols, int rows);

    const Grid<Tile>& grid() const { return _grid; }
    Tile operator[](Cell cell) const { return _grid[cell]; }
    Cell bug() const { return _bug; }
    bool isBorder(Cell cell) const;
    /// The cells whose pieces lie loose, row by row.
    std::vector<Cell> innerCells() const;

    /// Neighbours of a cell that are free, in the order up, left, right, down.
    std::vector<Cell> freeNeighbors(Cell cell) const;
    bool isTrapped() const { return freeNeighbors(_bug).empty(); }

    /// Takes pieces' cells off the front of `order`, each to its back, until one has three free neighbours:
    /// the bug starts there.
    void placeBug(std::vector<Cell>& order);
    /// Whether the cell was free and is now filled.
    bool fill(Cell cell);
    /// Where the bug goes after a piece is placed: a free neighbour, by the deal of `random`.
    std::optional<Cell> nextStep(Random& random) const;
    void moveBug(Cell to);

private:
    Grid<Tile> _grid;
    Cell _bug;
};

/// Where the loose pieces wait beside the board, in the board's frame: the middles of cells that each hold a
/// piece with all its tabs, the even pieces left of the frame and the odd ones right of it, filling columns
/// from the board outward. `room` is what the screen leaves them, in the same frame; the frame reaches `lip`
/// round the picture. Where the room is too low for every row, the rows close up.
std::vector<Point> looseSlots(int count, const Cut& cut, const Rect& room, double lip);

}  // namespace velko::darozuvari
