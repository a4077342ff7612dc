#pragma once

#include <span>
#include <vector>

#include "engine/display/Effects.h"
#include "engine/display/TextLayout.h"
#include "engine/render/Batcher.h"
#include "engine/render/Brush.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Mesh.h"

namespace velko {

/// What a node draws with, in its own space. It turns boxes, meshes and letters into the triangles of a pass.
class Painter {
public:
    /// What a node inherits from its ancestors.
    struct State {
        Matrix toPixels;
        Shade shade;
        ColorMode::Kind colorMode = ColorMode::Kind::normal;

        /// The state within a child of these looks.
        State nested(const Matrix& transform, Shade ownShade, const ColorMode& ownMode) const;
    };

    /// A line of a grid: where it is drawn, and which line of the brush is drawn there.
    struct GridLine {
        double at = 0;
        double source = 0;
        double coverage = 1;
    };

    Painter(GlyphAtlas& glyphs, Size target, const Matrix& toPixels, VertexRoom* room = nullptr);

    const State& state() const { return _state; }
    void setState(const State& state) { _state = state; }
    /// Pixels to a unit.
    double scale() const;
    /// Whether any of a box might be seen.
    bool shows(const Rect& box) const;

    void pushClip(const Rect& box) { _batcher.pushClip(box, _state.toPixels); }
    void popClip() { _batcher.popClip(); }

    void box(const Rect& box, const Corners& corners, const Brush& brush = {});
    /// Where a brush is transparent, in its units: beyond these boxes, which lie apart, and beyond this
    /// convex outline; as `Texture` tells them.
    struct Ink {
        std::span<const Rect> parts;
        std::span<const Point> outline;
        /// Where it is opaque, so far in that no sampling of it reaches past; empty where it is not told.
        Rect solid;
        /// A closer convex outline, for a brush read with at most `NEAR_REDUCTION` of its pixels to one of
        /// the screen's each way.
        std::span<const Point> near;
    };

    /// A box in which each column and row is stretched on its own. Of a box of one cell whose corners are
    /// alike, only the brush's ink is drawn, which looks the same and blends fewer pixels: its parts where
    /// the box's edges stay hard, else what lies within its outline. Drawn upright, at its full opacity and
    /// not much reduced, its solid middle hides what was drawn under it.
    void grid(std::span<const GridLine> columns, std::span<const GridLine> rows, const Corners& corners,
              const Brush& brush, const Ink& ink = {});
    /// A box whose points are moved by `warp`; the brush should fade out before its edges.
    void warpedBox(const Rect& box, const Brush& brush, const std::function<Point(Point)>& warp);
    void mesh(const Mesh& mesh, Shade shade, const Brush& brush = {});
    /// `thickening` widens every stroke to both sides, by up to a tenth of an em.
    void text(const TextLayout& layout, Color color, double thickening);

    Pass finish() { return _batcher.finish(); }

private:
    Brush recolored(const Brush& brush) const;
    Rgba colorOf(Shade shade) const;
    Vertex vertex(Point position, Point source, Rgba color, const Brush& brush) const;
    /// The same, made in place.
    void place(Vertex& vertex, Point position, Point source, Rgba color, const Brush& brush) const;
    bool isMinified(const Brush& brush) const;
    /// Whether a picture is read with no more than `NEAR_REDUCTION` of its pixels to one of the screen's.
    bool isReadClosely(const Brush& brush) const;
    void addCells(std::size_t columns, std::size_t rows, const auto& vertexAt);
    /// Keeps, of the triangles from `first` on, what lies within an outline of the picture in the box
    /// `picture` of its units, which `toPixels` places.
    void cutToOutline(std::size_t first, std::span<const Point> outline, const Rect& picture,
                      const auto& toPixels);
    void flush(const Brush& brush, Batcher::Traits traits);

    GlyphAtlas& _glyphs;
    Batcher _batcher;
    State _state;
    std::vector<Vertex> _triangles;  ///< of what is being drawn
    std::vector<Vertex> _crossings;  ///< of the grid that is being drawn
    std::vector<Vertex> _cutOff;     ///< triangles that are being cut
};

}  // namespace velko
