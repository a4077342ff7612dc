#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Pixels.h"
#include "engine/display/Texture.h"

namespace velko {

/// A colour's place in CIE L*a*b*, where distances go as the eye tells colours apart.
inline std::array<double, 3> lab(Color color) {
    std::array<double, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const double c = ((color >> (16 - 8 * i)) & 0xFF) / 255.0;
        rgb[i] = c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
    }
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047);
    const double y = f(0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]);
    const double z = f((0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

inline double colourDistance(Color a, Color b) {
    const auto p = lab(a);
    const auto q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

/// The colour and alpha of the pixel of `picture` under a point of its own space.
inline Shade shadeAt(const Texture& picture, Point point) {
    const Point pixel = picture.toPixels().map(point);
    const Pixels& pixels = picture.bitmap()->pixels();
    const int x = static_cast<int>(pixel.x);
    const int y = static_cast<int>(pixel.y);
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return {.alpha = 0};
    return shadeOf(pixels.at(x, y));
}

/// The red, green and blue of `pixel`, each 0 to 255, with its alpha taken out.
inline std::array<int, 3> ownRgb(Rgba pixel) {
    const Color color = shadeOf(pixel).color;
    return {static_cast<int>(color >> 16 & 0xFF), static_cast<int>(color >> 8 & 0xFF),
            static_cast<int>(color & 0xFF)};
}

/// The pixel of `picture` under a point of the stage, as it is stretched, repeated or sliced, with its alpha
/// multiplied in; a clear one off it.
inline Rgba pixelOnStage(const Image& picture, Point at) {
    const Point local = picture.fromStage(at);
    if (!Rect{{}, picture.size()}.contains(local)) return {};
    const Texture& drawn = picture.texture();
    const Point pixel = drawn.toPixels().map(picture.inTexture(local));
    return drawn.bitmap()->pixels().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

/// The hue of a colour given by its red, green and blue, in degrees from red through green and blue, 0 to
/// 360; 0 for a grey.
inline double hueOf(const std::array<int, 3>& rgb) {
    const auto [low, high] = std::ranges::minmax(rgb);
    if (high == low) return 0;
    const double chroma = high - low;
    const double hue = rgb[0] == high   ? 60.0 * (rgb[1] - rgb[2]) / chroma
                       : rgb[1] == high ? 120 + 60.0 * (rgb[2] - rgb[0]) / chroma
                                        : 240 + 60.0 * (rgb[0] - rgb[1]) / chroma;
    return hue < 0 ? hue + 360 : hue;
}

/// Visits each pixel of `picture` that is at least `alpha` opaque (of 255) with its own red, green and blue.
inline void forEachSolidPixel(const Texture& picture, int alpha,
                              const std::function<void(const std::array<int, 3>&)>& visit) {
    const Pixels& pixels = picture.bitmap()->pixels();
    const Rect area = picture.pixels();
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            const Rgba pixel = pixels.at(x, y);
            if (pixel.alpha >= alpha) visit(ownRgb(pixel));
        }
    }
}

/// For each of `colours`, how many of the opaque points of `picture`, one every 2 units, lie nearer to it
/// than its `near`: none where a picture must hold nothing a child could take for what bears that colour.
inline std::vector<int> pointsNear(const Texture& picture, std::span<const Color> colours,
                                   std::span<const double> near) {
    std::vector<int> alike(colours.size());
    for (double y = 1; y < picture.height(); y += 2) {
        for (double x = 1; x < picture.width(); x += 2) {
            const Shade shade = shadeAt(picture, {x, y});
            if (shade.alpha < 0.9) continue;
            for (std::size_t i = 0; i < colours.size(); ++i)
                alike[i] += colourDistance(shade.color, colours[i]) < near[i];
        }
    }
    return alike;
}

inline std::vector<int> pointsNear(const Texture& picture, std::span<const Color> colours, double near) {
    const std::vector<double> each(colours.size(), near);
    return pointsNear(picture, colours, each);
}

}  // namespace velko
