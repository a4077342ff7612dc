#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "bake/Files.h"

namespace velko::bake {

/// A rectangle, in design units or in pixels.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB pixels, transparent at first. Copies share their pixels.
class Bitmap {
public:
    Bitmap(int width = 0, int height = 0);

    /// Draws a self-contained SVG document stretched over all pixels. Throws std::invalid_argument.
    static Bitmap fromSvg(const std::string& svg, int width, int height);

    /// Loads a PNG or JPEG file, stretched to the given size.
    static Bitmap fromFile(const fs::path& file, int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    std::span<std::uint32_t> row(int y) const;
    bool isOpaque() const;
    bool hasSamePixels(const Bitmap& other) const;

    /// The smallest box round all that can be seen; empty if nothing can.
    Box inkedBox() const;
    /// Boxes on a grid of `cell` pixels that hold every pixel within `reach` of one that is not transparent,
    /// apart from one another: a picture drawn within them alone looks the same. Upright runs of cells that
    /// span the same columns make one box.
    std::vector<Box> inkedCells(int cell, int reach) const;

    /// The largest upright box of pixels that are all opaque, with `margin` pixels taken off each side; empty
    /// where none is left.
    Box opaqueMiddle(int margin) const;

    /// Copies a picture in, and repeats its outermost pixels `border` times all round it.
    void paste(const Bitmap& picture, int x, int y, int border);

    /// Writes the pixels with straight alpha.
    void savePng(const fs::path& file) const;

    cairo_surface_t* surface() const { return _surface.get(); }
    Canvas canvas() { return {cairo_create(surface()), cairo_destroy}; }

private:
    std::shared_ptr<cairo_surface_t> _surface;
};

}  // namespace velko::bake
