#pragma once

#include "engine/display/Clip.h"

namespace velko::icerink {

/// The side of a cell.
inline constexpr int TILE_SIZE = 96;

/// A penguin, placed by the top left corner of its cell, above which it sticks out.
class Penguin : public Clip {
public:
    Penguin();

    /// It flaps and shuffles while it slides, and while it repairs a hole.
    void setMoving(bool moving);

private:
    bool _isMoving = false;
};

}  // namespace velko::icerink
