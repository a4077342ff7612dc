#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace velko {

/// Memory for the vertices of a pass, kept from one frame to the next: a frame of many triangles would
/// otherwise ask the system for fresh pages each time, which took longer than composing it.
struct VertexRoom {
    std::vector<Vertex> collected;  ///< as they come
    std::vector<Vertex> batched;    ///< in the order of their batches
};

/// Collects the triangles of a pass. It clips them, drops those that will not be seen, and groups the rest
/// into as few batches as leave the picture the same.
class Batcher {
public:
    struct Traits {
        bool minified = false;
        /// The triangles fill their upright bounding box, and nothing shows through.
        bool solidBox = false;
        /// Pixels of the target that the triangles paint opaque, wholly hiding what lies under them.
        Rect cover;
    };

    /// Borrows the room, if any, until it has finished.
    explicit Batcher(Size target, VertexRoom* room = nullptr);

    void pushClip(const Rect& box, const Matrix& toPixels);
    void popClip() { _clips.pop_back(); }
    /// In pixels; nothing outside it is drawn.
    const Rect& visibleArea() const { return _clips.back().visible; }

    void add(Material material, std::span<const Vertex> triangles, Traits traits);
    Pass finish();

private:
    struct Clip {
        std::array<Point, 4> corners;  ///< clockwise
        Rect visible;
        bool upright = true;  ///< like all the clips around it
    };
    struct Item {
        Batch batch;
        Rect box;
        /// Whole pixels that it hides; empty where it hides none.
        Rect cover;
    };
    struct Group {
        /// What all of it is drawn with; any plain colour among it is drawn from this material's bitmaps.
        Material material;
        /// Sampled as drawn at less than half its bitmap's size.
        bool minified = false;
        Rect box;
        std::vector<const Item*> items;

        bool overlaps(const Rect& other) const;
    };

    void cut(std::size_t first, const Rect& box, Point from, Point to);
    void dropCovered();
    void findHidden(Pass& pass, const std::vector<Group>& groups) const;
    std::vector<Group> group(const std::vector<bool>* sampledSmall, bool earliest, bool pairs) const;

    VertexRoom* _room;
    std::vector<Clip> _clips;
    std::vector<Vertex> _vertices;
    std::vector<Item> _items;
    std::vector<Footprint> _footprints;
};

/// Whether a map keeps the sides of a box parallel to the axes.
bool isUpright(const Matrix& matrix);

}  // namespace velko
