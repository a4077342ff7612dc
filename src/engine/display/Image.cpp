/*
 * Draws rectangles and textures, the latter stretched, tiled or cut into nine slices. Stretching
 * and slicing share one description, lines that pair a place on the node with a place in the
 * texture; `draw` gives them to the painter, and `inTexture` reads them to find what lies under a
 * touch.
 */
#include "engine/display/Image.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetManager.h"
#include "engine/render/Painter.h"

namespace velko {
namespace {

/// Fainter pixels let a touch through.
constexpr double MIN_HIT_ALPHA = 0.1;

/// The lines that slice a picture along one axis. Borders that do not fit shrink alike.
std::array<Painter::GridLine, 4> sliceLines(double length, double source, double before, double after) {
    // Borders of 30 and 10 in a length of 20 are squeezed by half, to 15 and 5, and leave no
    // middle. Without borders the factor stays 1, which also avoids dividing by 0.
    const double squeeze = before + after > std::max(length, 0.0) ? length / (before + after) : 1;
    return {
        {{0, 0}, {before * squeeze, before}, {length - after * squeeze, source - after}, {length, source}}};
}

/// Which line of the picture is drawn at a place between the slice lines.
double sourceAt(const std::array<Painter::GridLine, 4>& lines, double at) {
    // Only the two inner lines are searched, so there is a line on both sides of the result even
    // for a place outside the picture.
    const auto to =
        std::ranges::upper_bound(lines.begin() + 1, lines.end() - 1, at, {}, &Painter::GridLine::at);
    const auto from = to - 1;
    // With borders of 10, a length of 100 and a source of 50, place 50 is halfway between the
    // lines at 10 and 90, and so halfway from 10 to 40 in the source: 25.
    return std::lerp(from->source, to->source, (at - from->at) / (to->at - from->at));
}

}  // namespace

void Quad::setSize(Size size) {
    if (std::exchange(_size, size) != size) contentResized();
}

void Quad::setCorners(const Corners& corners) {
    if (std::exchange(_corners, corners) != corners) invalidate();
}

void Quad::draw(Painter& painter) const {
    painter.box({{}, _size}, _corners);
}

// The base class is built first, so the size is read before the texture is moved.
Image::Image(Texture texture) : Quad(texture.size()), _texture(std::move(texture)) {}

Image::Image(std::string_view name) : Image(velko::texture(name)) {}

void Image::setTexture(Texture texture) {
    // Comes before the comparison, so that setting the same texture again still undoes a stretch
    // by `setSize`.
    if (!_tiled && !_borders) setSize(texture.size());
    if (texture == _texture) return;
    _texture = std::move(texture);
    invalidate();
}

void Image::setTexture(std::string_view name) {
    setTexture(velko::texture(name));
}

void Image::tile(Size size, Point origin) {
    _tiled = true;
    _tileOrigin = origin;
    // Tiling and slicing exclude each other: each of the two methods switches the other off.
    _borders.reset();
    setSize(size);
    // `setSize` reacts to a new size only; a change of the origin alone needs this.
    invalidate();
}

void Image::nineSlice(Size size, const Borders& borders) {
    _tiled = false;
    _borders = borders;
    setSize(size);
    invalidate();
}

void Image::draw(Painter& painter) const {
    if (!_texture) return;
    if (_tiled) return painter.box({{}, size()}, corners(), Brush::pattern(_texture, _tileOrigin));
    const Brush brush = Brush::picture(_texture);
    if (_borders) {
        painter.grid(sliceLines(size().width, _texture.width(), _borders->left, _borders->right),
                     sliceLines(size().height, _texture.height(), _borders->top, _borders->bottom), corners(),
                     brush);
    } else {
        // Two lines to an axis make a single cell that stretches the whole texture.
        const std::array<Painter::GridLine, 2> columns{{{}, {size().width, _texture.width()}}};
        const std::array<Painter::GridLine, 2> rows{{{}, {size().height, _texture.height()}}};
        painter.grid(
            columns, rows, corners(), brush,
            {_texture.inkedParts(), _texture.inkedOutline(), _texture.solidMiddle(), _texture.nearOutline()});
    }
}

bool Image::hitsContent(Point local) const {
    if (!Quad::hitsContent(local)) return false;
    // With opaque hits only, an image without a texture catches no touch.
    return !_hitsOpaqueOnly || (_texture && _texture.alphaAt(inTexture(local)) >= MIN_HIT_ALPHA);
}

Point Image::inTexture(Point local) const {
    if (_tiled) {
        // `floor` rather than a remainder, so places before the origin wrap too: -3 in a length of
        // 10 gives 7.
        const auto wrapped = [](double at, double length) { return at - std::floor(at / length) * length; };
        return {wrapped(local.x - _tileOrigin.x, _texture.width()),
                wrapped(local.y - _tileOrigin.y, _texture.height())};
    }
    // With borders of 0 the middle slice spans the whole picture, so a plain stretch needs no case
    // of its own.
    const Borders borders = _borders.value_or(Borders{});
    return {sourceAt(sliceLines(size().width, _texture.width(), borders.left, borders.right), local.x),
            sourceAt(sliceLines(size().height, _texture.height(), borders.top, borders.bottom), local.y)};
}

}  // namespace velko
