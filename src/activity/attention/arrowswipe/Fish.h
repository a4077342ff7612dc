#pragma once

#include "Board.h"
#include "engine/Grid.h"
#include "engine/display/Clip.h"

namespace velko::arrowswipe {

/// The side of a cell of the school's grid.
inline constexpr int TILE_SIZE = 156;

/// A swimming creature in the middle of a cell.
class Fish : public Clip {
public:
    explicit Fish(Cell cell);

    void update(Kind kind, Direction facing);
};

}  // namespace velko::arrowswipe
