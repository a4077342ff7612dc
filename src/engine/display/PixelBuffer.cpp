/*
 * Changes pixels in memory, either directly or by composing a node and rendering it in software.
 * Textures and paths are first wrapped in a temporary node, so they all end in `render`, where the
 * blend decides between painting and erasing.
 */
#include "engine/display/PixelBuffer.h"

#include <algorithm>

#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"

namespace velko {
namespace {

void render(const Node& node, Pixels& target, Blend blend) {
    Compositor compositor;
    renderInSoftware(compositor.compose(node, {}, {target.width, target.height}), target, blend);
}

Ptr<Shape> filled(const Path& path, const Fill& fill) {
    auto shape = make<Shape>();
    shape->fill(path, fill);
    return shape;
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : _bitmap(std::make_shared<Bitmap>(std::max(width, 1), std::max(height, 1))) {}

PixelBuffer::PixelBuffer(const Texture& texture)
    : PixelBuffer(static_cast<int>(texture.width()), static_cast<int>(texture.height())) {
    draw(texture);
}

void PixelBuffer::set(int x, int y, Shade shade) {
    // `edit` is reached only for a pixel inside, so a `set` outside leaves the bitmap untouched.
    if (pixels().contains(x, y)) edit().at(x, y) = premultiplied(shade);
}

void PixelBuffer::clear(Shade shade) {
    std::ranges::fill(edit().cells, premultiplied(shade));
}

void PixelBuffer::draw(const Texture& texture, Point topLeft) {
    const auto image = make<Image>(texture);
    image->setPosition(topLeft);
    draw(*image);
}

void PixelBuffer::draw(const Node& node) {
    render(node, edit(), Blend::over);
}

void PixelBuffer::fill(const Path& path, const Fill& fill) {
    draw(*filled(path, fill));
}

void PixelBuffer::erase(const Node& node) {
    render(node, edit(), Blend::erase);
}

void PixelBuffer::erase(const Path& path) {
    // The default fill is white at alpha 1, so the inside of the path loses all its opacity.
    erase(*filled(path, {}));
}

Texture PixelBuffer::texture() const {
    const Size size{width(), height()};
    // The texture shares the bitmap and copies no pixels, so later edits go to the same bitmap
    // that it draws from.
    return {_bitmap, {{}, size}, size};
}

PixelBuffer& PixelImage::edit() {
    // Marks the node as changed at the time of the call; writing later through a kept reference
    // does not.
    invalidate();
    return _buffer;
}

}  // namespace velko
