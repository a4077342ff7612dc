#pragma once

#include "engine/display/Texture.h"
#include "engine/render/DrawList.h"

namespace velko {

/// What a surface is painted with; by default, plain colour.
struct Brush {
    Material material;
    /// From the units in which the surface is given to (u, v).
    Matrix toUv;
    /// The vertices' (p, q).
    Point parameters;
    bool opaque = true;

    /// A texture at its own size, with its top left corner at `origin`. Nothing beyond it may be painted.
    static Brush picture(const Texture& texture, Point origin = {});
    /// The same, repeated in all directions.
    static Brush pattern(const Texture& texture, Point origin = {});

    /// Paints the shape alone, in the surface's colour; `gain` and `bias` apply to its opacity.
    Brush stencil(double gain = 1, double bias = 0) const;
};

}  // namespace velko
