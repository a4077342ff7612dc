#pragma once

#include "engine/Grid.h"
#include "engine/Random.h"
#include "engine/display/Path.h"

namespace velko {

/// The shape of one piece of a picture that is cut along a grid into interlocking pieces.
struct PieceBorders {
    /// As a number: how far the middle of an edge bulges outward, in eighths of the cell.
    enum Edge { blank = -1, flat = 0, tab = 1 };

    Cell cell;
    Size cellSize;
    Edge top = flat;
    Edge down = flat;
    Edge left = flat;
    Edge right = flat;

    /// The part of the picture that the piece covers, its tabs included.
    Rect sourceRect() const;
    /// From the top left corner of `sourceRect`.
    Path outline() const;
};

/// Outer edges are flat; of each joint, chance decides which side has the tab and which the blank.
Grid<PieceBorders> calculatePieceBorders(int cols, int rows, Size cellSize, Random& random);

}  // namespace velko
