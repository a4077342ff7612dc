/*
 * Treats a texture as a rectangle of a bitmap's pixels shown at a size of its own, and converts
 * between the two spaces. Ink, the optional description of where the picture has paint, is kept in
 * the texture's own units and shared unchanged between copies; `withInk` and `sub` build a new
 * one. The ink accessors all go through `inkShows` and return nothing when it says no.
 * `bitmapFromFile` lets textures of the same file share one bitmap while somebody holds it.
 */
#include "engine/display/Texture.h"

#include <algorithm>
#include <map>

#include "engine/display/Bitmap.h"

namespace velko {
namespace {

/// A baked picture's inked parts hold what a sampling of its page reaches, read at no fewer pixels than this.
constexpr double LEAST_INKED_SCALE = 0.5;

}  // namespace

Matrix Texture::toPixels() const {
    if (Rect{{}, _size}.empty()) return {};
    // A 100 by 50 texture on 200 by 100 pixels starting at (10, 20) takes the point (5, 5) to (20,
    // 30).
    return Matrix::translation(_pixels.origin()) *
           Matrix::scaling(_pixels.width / _size.width, _pixels.height / _size.height);
}

Texture Texture::withInk(const std::vector<Rect>& parts, const std::vector<Point>& outline, const Rect& solid,
                         const std::vector<Point>& near) const {
    // The ink arrives in pixels counted from the texture's own corner, so the origin is added
    // before `toPixels` is undone.
    const Matrix fromPixels = toPixels().inverted() * Matrix::translation(_pixels.origin());
    Ink ink;
    if (!solid.empty()) ink.solid = fromPixels.map(solid).intersection({{}, _size});
    for (const Rect& part : parts) {
        const Rect inside = fromPixels.map(part).intersection({{}, _size});
        if (!inside.empty()) ink.parts.push_back(inside);
    }
    // Corners are not clipped to the texture as the boxes are.
    for (const Point corner : outline) ink.outline.push_back(fromPixels.map(corner));
    for (const Point corner : near) ink.near.push_back(fromPixels.map(corner));
    Texture inked = *this;
    inked._ink = std::make_shared<const Ink>(std::move(ink));
    return inked;
}

bool Texture::inkShows() const {
    // A bitmap read at fewer of its pixels is sampled farther round each point than its ink allows for.
    return _ink && _bitmap->screenScale() >= LEAST_INKED_SCALE;
}

std::span<const Rect> Texture::inkedParts() const {
    if (!inkShows()) return {};
    return _ink->parts;
}

std::span<const Point> Texture::inkedOutline() const {
    if (!inkShows()) return {};
    return _ink->outline;
}

std::span<const Point> Texture::nearOutline() const {
    if (!inkShows()) return {};
    return _ink->near;
}

Rect Texture::solidMiddle() const {
    if (!inkShows() || _ink->solid.empty()) return {};
    return _ink->solid;
}

bool Texture::operator==(const Texture& other) const {
    // Compares what the ink says, not the pointers, and takes missing ink as equal to empty ink.
    const auto inkOf = [](const Texture& texture) { return texture._ink ? *texture._ink : Ink{}; };
    return _bitmap == other._bitmap && _pixels == other._pixels && _size == other._size &&
           _opaque == other._opaque && inkOf(*this) == inkOf(other);
}

Texture Texture::sub(const Rect& area) const {
    const Rect inside = area.intersection({{}, _size});
    if (!_bitmap || inside.empty()) return {};
    Texture part{_bitmap, toPixels().map(inside), inside.size(), _opaque};
    if (!_ink) return part;
    // The outline would have to be cut; the boxes only shrink.
    Ink ink;
    for (const Rect& each : _ink->parts) {
        // Cut first, then shifted so that it counts from the new corner: for an area starting at x
        // = 30, a box from 20 to 50 becomes 0 to 20.
        const Rect kept = each.intersection(inside);
        if (!kept.empty()) ink.parts.push_back(kept.translated(-inside.origin()));
    }
    if (const Rect solid = _ink->solid.intersection(inside); !solid.empty())
        ink.solid = solid.translated(-inside.origin());
    part._ink = std::make_shared<const Ink>(std::move(ink));
    return part;
}

double Texture::alphaAt(Point point) const {
    if (!_bitmap || !Rect{{}, _size}.contains(point)) return 0;
    // Answers without looking at the bitmap's pixels.
    if (_opaque) return 1;
    const Point pixel = toPixels().map(point);
    const int x = static_cast<int>(pixel.x);
    const int y = static_cast<int>(pixel.y);
    return _bitmap->opacityAt(x, y) / 255.0;
}

std::shared_ptr<Bitmap> bitmapFromFile(std::filesystem::path file, int width, int height,
                                       double pixelsPerUnit) {
    // Weak pointers let a bitmap go with its last user; the sweep on each call clears out the dead
    // entries.
    static std::map<std::filesystem::path, std::weak_ptr<Bitmap>> living;
    std::erase_if(living, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Bitmap>& known = living[file];
    // An edited bitmap no longer matches its file, and other dimensions need their own. In both
    // cases a new bitmap takes over the entry, while holders of the old one keep it.
    if (const auto bitmap = known.lock(); bitmap && !bitmap->edited() && bitmap->width() == width &&
                                          bitmap->height() == height &&
                                          bitmap->pixelsPerUnit() == pixelsPerUnit)
        return bitmap;
    // `file` may be moved from here, since the map already has its own copy as the key.
    const auto bitmap = std::make_shared<Bitmap>(width, height, std::move(file), pixelsPerUnit);
    known = bitmap;
    return bitmap;
}

}  // namespace velko
