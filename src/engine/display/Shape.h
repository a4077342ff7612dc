#pragma once

#include <optional>
#include <vector>

#include "engine/display/Node.h"
#include "engine/display/Path.h"
#include "engine/display/Texture.h"

namespace velko {

/// Shades at even steps from `from` to `to`; a radial one runs outward from `from` and ends as far off as
/// `to`.
struct Gradient {
    Point from;
    Point to;
    std::vector<Shade> shades;
    bool radial = false;
};

struct Fill {
    Color color = WHITE;
    double alpha = 1;
    std::optional<Gradient> gradient;
    /// Repeats at its own size, with a corner at `textureOrigin`.
    Texture texture;
    Point textureOrigin;
};

/// With round ends and joints.
struct Stroke {
    Color color = BLACK;
    double width = 1;
    double alpha = 1;
};

/// Antialiased vector drawing, in the order drawn: `shape.fill(Path::circle(at, 20), {.color = RED})`.
/// Filling a path with a texture is also how a picture is cut to a curved outline.
class Shape : public Node {
public:
    Shape& fill(const Path& path, const Fill& fill);
    Shape& stroke(const Path& path, const Stroke& stroke);
    Shape& clear();

    std::optional<Rect> content() const override;
    void draw(Painter& painter) const override;
    /// The alpha of its most opaque figure, 0 for none: a shadow is drawn faint.
    double mostOpaque() const;

private:
    struct Figure;

    Shape& addFigure(Figure figure);

    std::vector<std::shared_ptr<Figure>> _figures;
    std::optional<Rect> _bounds;
};

}  // namespace velko
