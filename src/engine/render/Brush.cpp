/*
 * Builds brushes whose `toUv` leads from surface units straight into the bitmap for a picture, but
 * into repeats of `region` for a pattern.
 */
#include "engine/render/Brush.h"

namespace velko {
namespace {

Matrix pixelsToUv(const Bitmap& bitmap) {
    return Matrix::scaling(1.0 / bitmap.width(), 1.0 / bitmap.height());
}

}  // namespace

Brush Brush::picture(const Texture& texture, Point origin) {
    // Applied from right to left: surface units, texture units, bitmap pixels, shares of the
    // bitmap.
    return {.material = {texture.bitmap().get(), Sampling::plain},
            .toUv = pixelsToUv(*texture.bitmap()) * texture.toPixels() * Matrix::translation(-origin),
            .opaque = texture.opaque()};
}

Brush Brush::pattern(const Texture& texture, Point origin) {
    const Rect region = pixelsToUv(*texture.bitmap()).map(texture.pixels());
    // Counts repeats: with width 20 and origin 10, x = 40 gives u = 1.5.
    return {.material = {.bitmap = texture.bitmap().get(), .sampling = Sampling::pattern, .region = region},
            .toUv = Matrix::scaling(1 / texture.width(), 1 / texture.height()) * Matrix::translation(-origin),
            .opaque = texture.opaque()};
}

Brush Brush::stencil(double gain, double bias) const {
    Brush brush = *this;
    brush.material.coloring = Coloring::stencil;
    brush.parameters = {gain, bias};
    return brush;
}

}  // namespace velko
