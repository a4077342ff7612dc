#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Node.h"
#include "engine/display/Shape.h"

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

/// How opaque `picture` is at a point of the stage, as it is stretched, repeated or sliced; 0 off it.
inline double alphaOnStage(const Image& picture, Point at) {
    const Point local = picture.fromStage(at);
    if (!Rect{{}, picture.size()}.contains(local)) return 0;
    return picture.texture().alphaAt(picture.inTexture(local));
}

/// The share of the ground round `board` and below `top` that the ink of `scenery` covers: a point is covered
/// where one of the pictures is more than half opaque.
inline double groundCovered(std::span<const Image* const> scenery, const Rect& board, double top) {
    int ground = 0;
    int covered = 0;
    forEachGroundPoint(board, top, [&](Point at) {
        ++ground;
        covered += std::ranges::any_of(
            scenery, [at](const Image* picture) { return alphaOnStage(*picture, at) > 0.5; });
    });
    return ground == 0 ? 0 : static_cast<double>(covered) / ground;
}

/// The points of `box`, every 4 units, where the ink of `picture` shows at all: none where scenery must leave
/// a piece, or the place that a piece will come to, clear.
inline int inkOver(const Image& picture, const Rect& box) {
    int inked = 0;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4) {
            inked += alphaOnStage(picture, Point{x, y}) > 0.05;
        }
    }
    return inked;
}

/// The points of `box`, every 4 units, where the ink of any of `pictures` shows at all.
inline int inkOver(std::span<const Image* const> pictures, const Rect& box) {
    int inked = 0;
    for (const Image* picture : pictures) inked += inkOver(*picture, box);
    return inked;
}

/// The points of `box`, every 4 units, where the ink of `picture` lies over one of the pictures `drawn` where
/// that is more than `opaque`: a piece may stand on scenery's bounding box where its own picture is clear, or
/// only its faint shadow falls.
inline int inkOverDrawings(const Image& picture, std::span<const Image* const> drawn, const Rect& box,
                           double opaque = 0.05) {
    int inked = 0;
    for (double y = box.y; y < box.bottom(); y += 4) {
        for (double x = box.x; x < box.right(); x += 4) {
            const Point at{x, y};
            const bool onDrawing = std::ranges::any_of(
                drawn, [at, opaque](const Image* each) { return alphaOnStage(*each, at) > opaque; });
            inked += onDrawing && alphaOnStage(picture, at) > 0.05;
        }
    }
    return inked;
}

/// Those of `pictures` that show one of the drawings `names`.
inline std::vector<const Image*> drawingsOf(std::span<Image* const> pictures,
                                            std::initializer_list<std::string_view> names) {
    std::vector<const Image*> found;
    for (const Image* picture : pictures) {
        if (std::ranges::any_of(
                names, [picture](std::string_view name) { return picture->texture() == texture(name); }))
            found.push_back(picture);
    }
    return found;
}

/// The share of the screen, a point every 16 units, where a ground shows through the layers `over` laid on
/// it: where no picture, colour or figure among them covers it at half strength or more, counting the alpha
/// of its parents, within their clips. A figure covers its whole box; text covers nothing.
inline double groundShowing(std::span<const Node* const> over) {
    struct Cover {
        const Node* node;
        double strength;
    };
    std::vector<Cover> covers;
    const auto gather = [&covers](const auto& self, const Node& node) -> void {
        if (!node.showing()) return;
        double strength = 1;
        for (const Node* up = &node; up != nullptr; up = up->parent()) strength *= up->alpha();
        if (const auto* quad = dynamic_cast<const Quad*>(&node)) {
            const Corners& c = quad->corners();
            strength *= (c.topLeft.alpha + c.topRight.alpha + c.bottomLeft.alpha + c.bottomRight.alpha) / 4;
        } else if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
            strength *= shape->mostOpaque();
        } else {
            strength = 0;
        }
        if (strength >= 0.5) covers.push_back({&node, strength});
        for (const auto& child : node.children()) self(self, *child);
    };
    for (const Node* layer : over) gather(gather, *layer);
    const auto clipped = [](const Node& node, Point at) {
        for (const Node* up = &node; up != nullptr; up = up->parent()) {
            if (up->clipRect() && !up->clipRect()->contains(up->fromStage(at))) return true;
        }
        return false;
    };
    const auto covered = [&](Point at) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            if (clipped(*cover.node, at)) return false;
            const auto* image = dynamic_cast<const Image*>(cover.node);
            if (image == nullptr) {
                if (const auto* quad = dynamic_cast<const Quad*>(cover.node)) {
                    const Point local = quad->fromStage(at);
                    return Rect{{}, quad->size()}.contains(local);
                }
                return cover.node->stageBounds().contains(at);
            }
            return alphaOnStage(*image, at) * cover.strength >= 0.5;
        });
    };
    int points = 0;
    int showing = 0;
    const Rect stage = stageRect();
    for (double y = 8; y < stage.height; y += 16) {
        for (double x = 8; x < stage.width; x += 16) {
            ++points;
            showing += !covered({x, y});
        }
    }
    return static_cast<double>(showing) / points;
}

}  // namespace velko
