/*
 * Records filled and stroked paths as figures and draws them in the order added. Adding one only
 * stores it and widens the bounds; its mesh and gradient ramp are made in `Figure::draw` and kept
 * there. Figures are held by pointer, so the const `Shape::draw` can still update what they keep.
 */
#include "engine/display/Shape.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace velko {
namespace {

constexpr int RAMP_LENGTH = 256;
/// A mesh serves until the size of a pixel has changed by this factor.
constexpr double REMESH_FACTOR = 1.2;

/// A gradient's shades as one row of pixels.
std::shared_ptr<Bitmap> rampOf(const std::vector<Shade>& shades) {
    // Needs at least one shade, which `brush` checks first. With three shades, x = 255 gives place
    // 2, the last shade, and `min` keeps the next index from running past it.
    auto ramp = std::make_shared<Bitmap>(RAMP_LENGTH, 1);
    Pixels& pixels = ramp->edit();
    const std::size_t last = shades.size() - 1;
    for (int x = 0; x < RAMP_LENGTH; ++x) {
        const double place = static_cast<double>(x * last) / (RAMP_LENGTH - 1);
        const auto before = static_cast<std::size_t>(place);
        pixels.at(x, 0) =
            premultiplied(mix(shades[before], shades[std::min(before + 1, last)], place - before));
    }
    return ramp;
}

Brush gradientBrush(const Gradient& gradient, Bitmap& ramp) {
    const Point axis = gradient.to - gradient.from;
    // Takes (0, 0) to `from` and (1, 0) to `to`. The second axis is the first turned by a right
    // angle at equal length, so a radial gradient stays round.
    const Matrix fromUv{axis.x, axis.y, -axis.y, axis.x, gradient.from.x, gradient.from.y};
    return {.material = {&ramp, gradient.radial ? Sampling::radial : Sampling::plain},
            .toUv = fromUv.inverted()};
}

}  // namespace

/// A filled or stroked path. What drawing it takes is worked out when it is first drawn.
struct Shape::Figure {
    Path path;
    Fill fill;
    std::optional<double> strokeWidth;
    // Built from `path` and `strokeWidth`, so it must be declared after them. Half of a stroke's
    // width lies outside the path.
    Rect bounds = path.bounds().inflated(strokeWidth.value_or(0) / 2);

    Mesh mesh;
    double meshPixel = 0;
    std::shared_ptr<Bitmap> ramp;

    void draw(Painter& painter) {
        if (!painter.shows(bounds)) return;
        const double pixel = 1 / painter.scale();
        // `meshPixel` starts at 0, so the first draw always builds the mesh. One built for a pixel
        // of 0.5 then serves from about 0.42 to 0.6.
        if (pixel > meshPixel * REMESH_FACTOR || meshPixel > pixel * REMESH_FACTOR) {
            mesh = strokeWidth ? strokeMesh(path, *strokeWidth, pixel) : fillMesh(path, pixel);
            meshPixel = pixel;
        }
        painter.mesh(mesh, {fill.color, fill.alpha}, brush());
    }

    Brush brush() {
        if (fill.texture) {
            // Half a unit of slack keeps a path that barely overshoots from repeating the texture:
            // over one 100 wide, bounds reaching 100.4 still draw a single picture, while 101
            // makes a pattern.
            const bool repeats =
                !Rect{fill.textureOrigin, fill.texture.size()}.inflated(0.5).contains(bounds);
            return (repeats ? Brush::pattern : Brush::picture)(fill.texture, fill.textureOrigin);
        }
        if (!fill.gradient || fill.gradient->shades.empty()) return {};
        if (!ramp) ramp = rampOf(fill.gradient->shades);
        // The brush only points at the ramp; the figure owns it and keeps it for later draws.
        return gradientBrush(*fill.gradient, *ramp);
    }
};

Shape& Shape::fill(const Path& path, const Fill& fill) {
    return addFigure({path, fill});
}

Shape& Shape::stroke(const Path& path, const Stroke& stroke) {
    return addFigure({path, {.color = stroke.color, .alpha = stroke.alpha}, stroke.width});
}

Shape& Shape::addFigure(Figure figure) {
    if (figure.path.contours().empty()) return *this;
    _bounds = _bounds ? _bounds->united(figure.bounds) : figure.bounds;
    _figures.push_back(std::make_shared<Figure>(std::move(figure)));
    contentResized();
    return *this;
}

Shape& Shape::clear() {
    if (_figures.empty()) return *this;
    _figures.clear();
    _bounds.reset();
    contentResized();
    return *this;
}

std::optional<Rect> Shape::content() const {
    return _bounds;
}

double Shape::mostOpaque() const {
    double most = 0;
    // Strokes count too, since `stroke` stores their alpha in the fill. The opacity of gradient
    // shades and textures is not considered.
    for (const auto& figure : _figures) most = std::max(most, figure->fill.alpha);
    return most;
}

void Shape::draw(Painter& painter) const {
    for (const auto& figure : _figures) figure->draw(painter);
}

}  // namespace velko
