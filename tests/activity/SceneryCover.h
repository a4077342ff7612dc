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

/// How opaque `node` is drawn: its own alpha and that of every node it lies in.
inline double opacityOnStage(const Node& node) {
    return node.alpha() * (node.parent() != nullptr ? opacityOnStage(*node.parent()) : 1.0);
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

/// The share of `box`, a point every 4 units, where one of `pictures` lays its ink at half strength or more.
inline double solidOver(std::span<const Image* const> pictures, const Rect& box) {
    int points = 0;
    int solid = 0;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4) {
            ++points;
            solid += std::ranges::any_of(pictures, [&](const Image* each) {
                return alphaOnStage(*each, Point{x, y}) >= 0.5;
            });
        }
    }
    return points == 0 ? 0 : static_cast<double>(solid) / points;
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

/// What lies over a ground in the layers `over` laid on it, read a point every 16 units: each picture, colour
/// or figure among them and how strongly it covers, counting the alpha of its parents, within their clips. A
/// figure covers its whole box; text covers nothing.
class GroundCovers {
public:
    /// Covers at a quarter strength or more: below that, a wash of colour leaves a ground as it is.
    static constexpr double FAINT = 0.25;
    /// Covers at half strength or more: from there, what lies over a ground hides it.
    static constexpr double HIDES = 0.5;

    explicit GroundCovers(std::span<const Node* const> over) {
        for (const Node* layer : over) gather(*layer);
    }

    /// The share of the screen where the ground shows: where nothing covers it at half strength or more.
    [[nodiscard]] double showing() const {
        int points = 0;
        int showing = 0;
        forEachPoint([&](Point at) {
            ++points;
            showing += std::ranges::none_of(
                _covers, [&](const Cover& cover) { return strengthAt(cover, at) >= HIDES; });
        });
        return static_cast<double>(showing) / points;
    }

    /// A picture, colour or figure that veils the ground: it covers it at a quarter strength or more, but
    /// under half, where nothing hides the ground.
    struct Veil {
        const Node* node;
        double share;  ///< the share of the screen it veils
    };

    /// Every veil over the ground that `counts`, the most widely spread first.
    [[nodiscard]] std::vector<Veil> veils(const std::function<bool(const Node&)>& counts) const {
        std::vector<Veil> veils;
        for (const Cover& cover : _covers) {
            if (counts(*cover.node)) veils.push_back({cover.node, 0});
        }
        int points = 0;
        forEachPoint([&](Point at) {
            ++points;
            if (std::ranges::any_of(_covers,
                                    [&](const Cover& cover) { return strengthAt(cover, at) >= HIDES; }))
                return;
            for (Veil& veil : veils) {
                const auto cover = std::ranges::find(_covers, veil.node, &Cover::node);
                veil.share += strengthAt(*cover, at) >= FAINT;
            }
        });
        for (Veil& veil : veils) veil.share /= points;
        std::erase_if(veils, [](const Veil& veil) { return veil.share == 0; });
        std::ranges::sort(veils, std::greater{}, &Veil::share);
        return veils;
    }

private:
    struct Cover {
        const Node* node;
        double strength;
    };

    void gather(const Node& node) {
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
        if (strength >= FAINT) _covers.push_back({&node, strength});
        for (const auto& child : node.children()) gather(*child);
    }

    static bool clipped(const Node& node, Point at) {
        for (const Node* up = &node; up != nullptr; up = up->parent()) {
            if (up->clipRect() && !up->clipRect()->contains(up->fromStage(at))) return true;
        }
        return false;
    }

    /// How strongly `cover` lies over a point of the stage; 0 off it.
    static double strengthAt(const Cover& cover, Point at) {
        if (clipped(*cover.node, at)) return 0;
        if (const auto* image = dynamic_cast<const Image*>(cover.node))
            return alphaOnStage(*image, at) * cover.strength;
        if (const auto* quad = dynamic_cast<const Quad*>(cover.node)) {
            return Rect{{}, quad->size()}.contains(quad->fromStage(at)) ? cover.strength : 0;
        }
        return cover.node->stageBounds().contains(at) ? cover.strength : 0;
    }

    static void forEachPoint(const std::function<void(Point)>& visit) {
        const Rect stage = stageRect();
        for (double y = 8; y < stage.height; y += 16) {
            for (double x = 8; x < stage.width; x += 16) visit({x, y});
        }
    }

    std::vector<Cover> _covers;
};

/// The share of the screen that `picture` veils, laid alone over a ground (`GroundCovers::veils`).
inline double veiledBy(const Node& picture) {
    const Node* const layers[] = {&picture};
    const auto veils = GroundCovers(layers).veils([&picture](const Node& node) { return &node == &picture; });
    return veils.empty() ? 0 : veils.front().share;
}

/// The share of the screen where a ground shows through the layers `over` laid on it (`GroundCovers`).
inline double groundShowing(std::span<const Node* const> over) {
    return GroundCovers(over).showing();
}

}  // namespace velko
