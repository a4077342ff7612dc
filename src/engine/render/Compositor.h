#pragma once

#include <map>
#include <memory>

#include "engine/display/Node.h"
#include "engine/render/LayerPages.h"
#include "engine/render/Painter.h"

namespace velko {

/// Walks the display tree and makes a draw list of it. A node with a mask, a filter or a turn is first drawn
/// into a layer of its own, which is kept until the node changes; so every list that one compositor makes
/// must go to the same renderer.
class Compositor {
public:
    /// `toPixels` leads from the space of the root's parent to a target of `size` pixels.
    DrawList compose(const Node& root, const Matrix& toPixels, Size size);
    /// Takes a list back once it has been drawn, to compose the next in the memory of its stage's pass.
    void recycle(DrawList frame);

private:
    /// A node's effects, from the outermost in.
    enum class Effect { turn, filter, mask };

    /// A small blurred picture that a layer had before, with what it was made of. A glowing clip comes back
    /// to the same few pictures, and finds them here rather than drawing and blurring each afresh.
    struct Look {
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;
        std::vector<std::pair<std::weak_ptr<Bitmap>, std::uint64_t>> bitmaps;  ///< with their revisions
        Rect area;
        double radius = 0;
        Texture texture;
        std::shared_ptr<void> room;  ///< of the texture, on a shared page

        bool sameAs(const Look& other) const;
    };

    struct Layer {
        std::weak_ptr<const Node> node;
        std::uint64_t revision = 0;
        double scale = 0;
        Texture texture;
        std::shared_ptr<void> room;  ///< of the texture, on a shared page
        Rect area;                   ///< in the node's space
        Rect ink;                    ///< what of the area can show, in the node's space
        bool used = false;
        std::vector<Look> looks;  ///< the latest last

        Brush brush() const { return Brush::picture(texture, area.origin()); }
    };

    /// Where a pass draws a layer's picture: a bitmap, or a room of it.
    struct Target {
        std::shared_ptr<Bitmap> bitmap;
        Rect pixels;
        /// What the pass clears first: the room with its gutter.
        Rect cleared;
    };
    void paint(Painter& painter, const Node& node);
    void paintTurned(Painter& painter, const Node& node);
    void paintFiltered(Painter& painter, const Node& node);
    void paintMasked(Painter& painter, const Node& node);
    void paintContent(Painter& painter, const Node& node);

    /// The picture that an effect works on, at about `scale` pixels a unit; null when none of it would show.
    const Layer* layerFor(const Painter& painter, const Node& node, Effect effect, double scale);
    void drawLayer(Layer& layer, const Node& node, Effect effect, const Rect& extent);
    /// By `step`, in design units, into `into`.
    void blur(Layer& layer, Point step, const Target& into);
    /// Of the pass that has just drawn a filter layer's content.
    static Look lookOf(const Pass& content, const Rect& area, double radius);
    /// A bitmap of its own, of `pixels`.
    static Target ownTarget(Size pixels);
    /// Makes the pass that fills a layer's texture.
    void record(Layer& layer, const Target& target, const std::function<void(Painter&)>& draw);
    /// Moves a recorded pass into its room.
    static void settle(Pass& pass, const Target& target);

    GlyphAtlas _glyphs;
    /// Before the layers, which hold rooms of its pages.
    LayerPages _pages;
    std::map<std::pair<const Node*, Effect>, Layer> _layers;
    DrawList _passes;
    VertexRoom _room;  ///< of the stage's pass
};

}  // namespace velko
