#pragma once

#include "activity/common/Isometric.h"
#include "engine/Grid.h"

namespace velko {

/// The layout of diamond tiles, half as high as wide. Columns run down to the right, rows down to the left.
class IsoGrid {
public:
    explicit IsoGrid(double tileWidth) : _tileSize(_projection.worldLength(tileWidth)) {}

    const Isometric& projection() const { return _projection; }

    /// A tile's edge in the world.
    double tileSize() const { return _tileSize; }

    Coordinate worldOf(Cell cell) const { return {.x = cell.col * _tileSize, .z = -cell.row * _tileSize}; }
    Point screenOf(Cell cell) const { return _projection.mapToScreen(worldOf(cell)); }

    /// The cell of a touch. Mind that the diamond centred on `screenOf(cell)` gives the column before that
    /// cell's: a board either adds 1 or draws its tiles one column further on.
    Cell cellAt(Point screen) const;

private:
    Isometric _projection;
    double _tileSize;
};

}  // namespace velko
