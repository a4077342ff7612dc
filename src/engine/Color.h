#pragma once

#include <cstdint>
#include <initializer_list>

namespace velko {

/// 0xRRGGBB. Opacity always travels apart from it.
using Color = std::uint32_t;

inline constexpr Color BLACK = 0x000000;
inline constexpr Color WHITE = 0xFFFFFF;

/// The colour `share` of the way from one to the other.
constexpr Color mix(Color from, Color to, double share) {
    Color mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        // Never negative, so a half added rounds, and the mix stays a constant expression.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        mixed |= static_cast<Color>(a + (b - a) * share + 0.5) << shift;
    }
    return mixed;
}

/// A colour with an opacity.
struct Shade {
    Color color = WHITE;
    double alpha = 1;

    constexpr bool operator==(const Shade&) const = default;
};

constexpr Shade mix(Shade from, Shade to, double share) {
    return {mix(from.color, to.color, share), from.alpha + (to.alpha - from.alpha) * share};
}

/// The shades of a rectangle's corners, blended across its surface.
struct Corners {
    Shade topLeft, topRight, bottomLeft, bottomRight;

    static constexpr Corners all(Shade shade) { return {shade, shade, shade, shade}; }
    static constexpr Corners vertical(Shade top, Shade bottom) { return {top, top, bottom, bottom}; }
    static constexpr Corners horizontal(Shade left, Shade right) { return {left, right, left, right}; }

    constexpr bool operator==(const Corners&) const = default;
};

}  // namespace velko
