#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/display/Bitmap.h"

namespace velko {

/// How a bitmap is read at a vertex's (u, v).
enum class Sampling {
    none,  ///< not at all: plain colour
    plain,
    pattern,  ///< the material's region repeats once for every whole u and v
    radial,   ///< along its one row, by the length of (u, v)
    blur,     ///< `BLUR_WEIGHTS` to both sides, in steps of (p, q)
};

/// What becomes of a sample before the vertex's colour multiplies it.
enum class Coloring {
    normal,
    grey,
    stencil,  ///< white, with an opacity of p times its own plus q
};

/// A bell curve, from its middle outward.
inline constexpr std::array BLUR_WEIGHTS{0.2042F, 0.1802F, 0.1238F, 0.0663F, 0.0276F};
/// How much red, green and blue count towards grey.
inline constexpr std::array GREY_WEIGHTS{0.299F, 0.587F, 0.114F};

struct Vertex {
    float x = 0, y = 0;  ///< in pixels of the target, from its top left
    float u = 0, v = 0;  ///< as shares of the bitmap's width and height
    float p = 0, q = 0;
    Rgba color;
    /// 1 where the triangle reads its material's second bitmap, 0 where its first.
    float second = 0;
};

/// All that triangles must share to be drawn in one call.
struct Material {
    Bitmap* bitmap = nullptr;
    Sampling sampling = Sampling::none;
    Coloring coloring = Coloring::normal;
    Rect region;
    /// It replaces what lies under it, which is faster than blending.
    bool opaque = false;
    /// Read, sampled plainly, as a stencil by the triangles whose vertices choose it: glows, shadows and
    /// letters, from their pages, drawn in one call with the pictures of another page that they lie among.
    Bitmap* second = nullptr;

    bool operator==(const Material&) const = default;
};

struct Batch {
    Material material;
    /// Some of it is drawn at less than half the bitmap's size.
    bool minified = false;
    std::size_t first = 0;
    std::size_t count = 0;
};

/// Where one drawing of a pass lands, and a digest of all that decides how it looks there: its triangles,
/// their colours and the picture they are filled from. Two passes whose footprints agree look the same.
struct Footprint {
    std::uint64_t digest = 0;
    Rect box;  ///< in pixels of the target

    bool operator==(const Footprint&) const = default;
};

/// Triangles for one target, in drawing order.
struct Pass {
    /// Starts out transparent; null in the last pass, which is the frame itself.
    std::shared_ptr<Bitmap> target;
    /// The pixels of the target that it clears and draws within; all of them where empty.
    Rect area;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// Of every drawing, in the order in which it was asked for.
    std::vector<Footprint> footprints;
    /// Where the first drawing is an opaque box, the pixels that it covers whole: nothing under them needs
    /// clearing first.
    Rect cover;
    /// Whole pixels that a drawing of the batch `from` paints over whole, so that the batches before it need
    /// not be drawn within them.
    struct Hidden {
        Rect pixels;
        std::size_t from = 0;

        bool operator==(const Hidden&) const = default;
    } hidden;
};

/// A frame, ready for a renderer. It is valid until the display tree changes.
using DrawList = std::vector<Pass>;

}  // namespace velko
