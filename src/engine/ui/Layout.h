#pragma once

#include "engine/display/Node.h"

namespace velko {

/// Moves a node so that the `anchor` spot of its bounds lies on the same spot of `area`.
void alignIn(Node& node, const Rect& area, Anchor anchor = CENTER);

/// Puts the children one below the other from the group's origin, by their bounds as they are now. `align`
/// places the narrower ones: 0 left, 0.5 centred, 1 right.
void stackDown(Node& group, double gap, double align = 0.5);
/// Likewise side by side; `align` is 0 for the top and 1 for the bottom.
void stackAcross(Node& group, double gap, double align = 0.5);

/// Equal cells, in rows that fill from the left.
struct TileLayout {
    int columns = 1;
    Size cell;
    double gap = 0;
    /// Left of the first column, and both above the first row and below the last.
    Point margin;

    Rect cellAt(int index) const;
    /// Of so many cells, with the margins.
    double heightOf(int count) const;
    /// The row at a height, which may lie before the first or after the last.
    int rowAt(double y) const;
};

/// Centres each child in its cell.
void tile(Node& group, const TileLayout& layout);

}  // namespace velko
