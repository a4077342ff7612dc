/*
 * Arranges a group's children in a column, a row or a grid by moving them, in child order, with
 * `alignIn`.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

namespace velko {
namespace {

Size largestChild(const Node& group) {
    // Width and height may come from different children: 100 by 20 and 40 by 60 give 100 by 60.
    Size largest;
    for (const auto& child : group.children()) {
        largest = {std::max(largest.width, child->width()), std::max(largest.height, child->height())};
    }
    return largest;
}

}  // namespace

void alignIn(Node& node, const Rect& area, Anchor anchor) {
    // Goes by the bounds, since a node's position need not be its corner.
    node.moveBy(area.at(anchor) - node.bounds().at(anchor));
}

void stackDown(Node& group, double gap, double align) {
    Rect slot{{}, largestChild(group)};
    for (const auto& child : group.children()) {
        alignIn(*child, slot, {align, 0});
        // Children follow one another by their own heights; only the width is shared.
        slot.y += child->height() + gap;
    }
}

void stackAcross(Node& group, double gap, double align) {
    Rect slot{{}, largestChild(group)};
    for (const auto& child : group.children()) {
        alignIn(*child, slot, {0, align});
        slot.x += child->width() + gap;
    }
}

Rect TileLayout::cellAt(int index) const {
    const int column = index % columns;
    const int row = index / columns;
    return {margin + Point{column * (cell.width + gap), row * (cell.height + gap)}, cell};
}

double TileLayout::heightOf(int count) const {
    // The last row has the margin below it, not a gap.
    return count == 0 ? 0 : cellAt(count - 1).bottom() + margin.y;
}

int TileLayout::rowAt(double y) const {
    // Rounds down, so a point above the first row gives -1, not 0. A gap counts with the row above
    // it.
    return static_cast<int>(std::floor((y - margin.y) / (cell.height + gap)));
}

void tile(Node& group, const TileLayout& layout) {
    int index = 0;
    for (const auto& child : group.children()) alignIn(*child, layout.cellAt(index++));
}

}  // namespace velko
