#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko {

/// A picture in memory, one pixel to a design unit, that a game can read and change. It needs no screen.
/// Drawing into it is far slower than drawing on the stage, so use one only where pixels matter.
class PixelBuffer {
public:
    /// Transparent at first.
    PixelBuffer(int width, int height);
    /// A copy of a texture.
    explicit PixelBuffer(const Texture& texture);
    PixelBuffer(PixelBuffer&&) = default;
    PixelBuffer& operator=(PixelBuffer&&) = default;

    int width() const { return _bitmap->width(); }
    int height() const { return _bitmap->height(); }

    // Outside the buffer, pixels read as transparent and cannot be set.
    Shade get(int x, int y) const { return shadeOf(pixel(x, y)); }
    /// Whether a pixel has any opacity at all.
    bool covers(int x, int y) const { return pixel(x, y).alpha > 0; }
    void set(int x, int y, Shade shade);
    /// Replaces every pixel.
    void clear(Shade shade = {BLACK, 0});
    /// The pixels as they are stored, for loops over many of them.
    const Pixels& pixels() const { return _bitmap->pixels(); }
    Pixels& edit() { return _bitmap->edit(); }

    void draw(const Texture& texture, Point topLeft = {});
    /// Draws a node, placed as if the buffer were its parent.
    void draw(const Node& node);
    void fill(const Path& path, const Fill& fill);
    /// Takes away the opacity that drawing the node would have painted.
    void erase(const Node& node);
    void erase(const Path& path);

    /// It keeps the pixels alive. To show a buffer that goes on changing, use a `PixelImage`.
    Texture texture() const;

private:
    Rgba pixel(int x, int y) const { return pixels().contains(x, y) ? pixels().at(x, y) : Rgba{}; }

    std::shared_ptr<Bitmap> _bitmap;
};

/// Shows a pixel buffer, which may change as often as every frame.
class PixelImage : public Image {
public:
    explicit PixelImage(PixelBuffer buffer) : Image(buffer.texture()), _buffer(std::move(buffer)) {}

    const PixelBuffer& buffer() const { return _buffer; }
    /// Call it again in every frame that changes the buffer: `soil->edit().erase(Path::circle(at, 40))`.
    PixelBuffer& edit();

private:
    PixelBuffer _buffer;
};

}  // namespace velko
