#pragma once

#include <vector>

#include "engine/display/PixelBuffer.h"
#include "engine/physics/World.h"

namespace velko::routedigger {

/// The soil's solid ground: one fixed body for each square cell of a soil picture, built from the picture's
/// opacity. Wherever the picture is more than half opaque is solid, so the soil tile's own alpha decides.
/// Digging changes the picture; `invalidate` then rebuilds only the cells that the change touched.
class Terrain {
public:
    /// `subSize` is the spacing of the samples inside a cell; both in design units.
    Terrain(const PixelBuffer& picture, double cellSize, double subSize);

    /// Rebuilds the bodies of every cell that the box touches, in `space`.
    void invalidate(const Rect& region, physics::World& space);
    /// Forgets all bodies, which the space has dropped.
    void reset();

    /// Negative where the soil is solid, positive where it is dug, open or outside the picture.
    double iso(double x, double y) const;

    int columns() const { return _width; }
    int rows() const { return _height; }
    /// The body of a cell, if it holds soil.
    const physics::BodyPtr& cell(int column, int row) const { return _cells.at(row * _width + column); }

private:
    /// The convex pieces that bound the solid part of one cell, in picture units.
    std::vector<std::vector<Point>> contour(int column, int row) const;
    /// The point between a solid sample and an open one where the soil ends, found by halving.
    Point crossing(Point solid, Point open) const;

    const PixelBuffer& _picture;
    double _cellSize;
    double _subSize;
    int _width;
    int _height;
    std::vector<physics::BodyPtr> _cells;
};

}  // namespace velko::routedigger
