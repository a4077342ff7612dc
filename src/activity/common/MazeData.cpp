/*
 * Keeps each wall in both cells it parts and draws the maze as tiles, reading only two sides of
 * each cell because its neighbours supply the others.
 */
#include "activity/common/MazeData.h"

#include <algorithm>

namespace velko {

// The neighbour must lie inside the maze; this is not checked here.
void MazeData::open(Cell cell, Direction side) {
    _cells[cell.neighbor(side)][static_cast<int>(opposite(side))] = true;
    _cells[cell][static_cast<int>(side)] = true;
}

Grid<MazeData::Tile> MazeData::tiles() const {
    Grid<Tile> tiles(2 * cols() + 1, 2 * rows() + 1, Tile::wall);
    for (const Cell cell : _cells.cells()) {
        // In a maze of three columns, column 0 lands on tile column 5 and column 2 on 1. Because
        // of this mirroring, the maze's west is `Direction::right` among the tiles.
        const Cell tile{2 * (cols() - cell.col) - 1, 2 * cell.row + 1};
        const Cell south = tile.neighbor(Direction::down);
        const Cell west = tile.neighbor(Direction::right);
        const Cell cornerPost = west.neighbor(Direction::down);
        tiles[tile] = Tile::road;
        if (isOpen(cell, Direction::down)) tiles[south] = Tile::road;
        if (isOpen(cell, Direction::left)) tiles[west] = Tile::road;
        // A cell open on all four sides also loses the post at its south-west corner.
        if (std::ranges::all_of(_cells[cell], std::identity())) tiles[cornerPost] = Tile::road;
    }
    return tiles;
}

}  // namespace velko
