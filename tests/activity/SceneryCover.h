#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Node.h"

namespace velko {

/// The place, among the children of `view`, of the layer that `node` lies in.
inline std::ptrdiff_t layerIn(const Node& view, const Node& node) {
    const Node* child = &node;
    while (child->parent() != &view) child = child->parent();
    return std::ranges::find_if(view.children(), [child](const auto& each) { return each.get() == child; }) -
           view.children().begin();
}

/// Visits the ground round `board` and below `top`, a point every 8 units.
inline void forEachGroundPoint(const Rect& board, double top, const std::function<void(Point)>& visit) {
    for (double y = top + 4; y < stageRect().height; y += 8) {
        for (double x = 4; x < stageRect().width; x += 8) {
            if (!board.contains(Point{x, y})) visit({x, y});
        }
    }
}

/// The share of the ground round `board` and below `top` that the ink of `scenery` covers: a point is covered
/// where one of the pictures is more than half opaque.
inline double groundCovered(std::span<const Image* const> scenery, const Rect& board, double top) {
    int ground = 0;
    int covered = 0;
    forEachGroundPoint(board, top, [&](Point at) {
        ++ground;
        covered += std::ranges::any_of(scenery, [at](const Image* picture) {
            return picture->texture().alphaAt(picture->fromStage(at)) > 0.5;
        });
    });
    return ground == 0 ? 0 : static_cast<double>(covered) / ground;
}

/// The points of `box`, every 4 units, where the ink of `picture` shows at all: none where scenery must leave
/// a piece, or the place that a piece will come to, clear.
inline int inkOver(const Image& picture, const Rect& box) {
    int inked = 0;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4) {
            inked += picture.texture().alphaAt(picture.fromStage(Point{x, y})) > 0.05;
        }
    }
    return inked;
}

}  // namespace velko
