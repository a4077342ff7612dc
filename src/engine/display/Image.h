#pragma once

#include <string_view>

#include "engine/display/Node.h"
#include "engine/display/Texture.h"

namespace velko {

/// A rectangle in one colour, or with a shade for each corner. At alpha 0 it is a pure touch catcher.
class Quad : public Node {
public:
    explicit Quad(Size size, Color color = WHITE) : Quad(size, Corners::all({color})) {}
    Quad(Size size, const Corners& corners) : _size(size), _corners(corners) {}

    /// In the node's own space, before scaling.
    Size size() const { return _size; }
    void setSize(Size size);
    const Corners& corners() const { return _corners; }
    void setCorners(const Corners& corners);
    void setColor(Color color) { setCorners(Corners::all({color})); }

    std::optional<Rect> content() const override { return Rect{{}, _size}; }
    void draw(Painter& painter) const override;

private:
    Size _size;
    Corners _corners;
};

/// The borders of a picture that keep their size when it is stretched, in design units; any may be 0.
struct Borders {
    double left = 0, top = 0, right = 0, bottom = 0;
};

/// A texture at its own size; `setSize` stretches it. The corner shades multiply it.
class Image : public Quad {
public:
    explicit Image(Texture texture);
    /// By name, from the current assets.
    explicit Image(std::string_view name);

    const Texture& texture() const { return _texture; }
    /// The image takes the new texture's size, unless it is tiled or sliced.
    void setTexture(Texture texture);
    void setTexture(std::string_view name);

    /// Covers `size` by repeating the texture at its own size, one copy's top left corner at `origin`, and
    /// crops the copies at the edges.
    void tile(Size size, Point origin = {});
    bool tiled() const { return _tiled; }
    /// Covers `size` by stretching all but the borders.
    void nineSlice(Size size, const Borders& borders);
    /// Lets touches through where the picture is transparent.
    void hitOpaquePixelsOnly() { _hitsOpaqueOnly = true; }
    /// The point of its texture, in the texture's units, that shows at a point of its own: as it is
    /// stretched, repeated or sliced.
    Point inTexture(Point local) const;

    void draw(Painter& painter) const override;

protected:
    bool hitsContent(Point local) const override;

private:
    Texture _texture;
    std::optional<Borders> _borders;
    bool _tiled = false;
    Point _tileOrigin;
    bool _hitsOpaqueOnly = false;
};

}  // namespace velko
