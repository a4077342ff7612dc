#pragma once

#include "engine/Grid.h"

namespace velko {

/// A maze as cells with four walls each. North is `Direction::up`, towards row 0.
class MazeData {
public:
    enum class Tile { road, wall };

    /// With every wall closed.
    MazeData(int cols, int rows) : _cells(cols, rows) {}

    int cols() const { return _cells.cols(); }
    int rows() const { return _cells.rows(); }

    bool isOpen(Cell cell, Direction side) const { return _cells[cell][static_cast<int>(side)]; }

    /// Opens the wall between a cell and its neighbour, from both sides.
    void open(Cell cell, Direction side);

    /// The maze as 2 × cols + 1 by 2 × rows + 1 tiles, on which walls are as thick as roads. It is mirrored:
    /// the maze's last column lies at the left.
    Grid<Tile> tiles() const;

private:
    /// Which sides of a cell are open, by direction.
    using MazeCell = std::array<bool, DIRECTIONS.size()>;

    Grid<MazeCell> _cells;
};

}  // namespace velko
