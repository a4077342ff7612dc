#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace velko {

/// An effect on the picture of a whole subtree, worked out once and kept until the subtree changes.
struct Filter {
    enum class Kind { glow, dropShadow, blur };

    Kind kind = Kind::glow;
    Shade shade;
    double radius = 0;  ///< how far it spreads, in design units
    Point offset;
    double strength = 1;  ///< multiplies the opacity of a glow or shadow, which makes it denser

    static constexpr Filter glow(Color color, double radius = 8, double alpha = 1, double strength = 2) {
        return {Kind::glow, {color, alpha}, radius, {}, strength};
    }
    static constexpr Filter dropShadow(Point offset = {3, 4}, double radius = 6, double alpha = 0.4) {
        return {Kind::dropShadow, {BLACK, alpha}, radius, offset};
    }
    static constexpr Filter blur(double radius = 4) { return {Kind::blur, {}, radius}; }

    constexpr bool operator==(const Filter&) const = default;
};

/// How a subtree's colours are shown. It costs nothing, so any number of nodes may have one.
struct ColorMode {
    enum class Kind { normal, grey, flat };

    Kind kind = Kind::normal;
    Color color = BLACK;

    static constexpr ColorMode grey() { return {Kind::grey}; }
    /// A silhouette in one colour.
    static constexpr ColorMode flat(Color color) { return {Kind::flat, color}; }

    constexpr bool operator==(const ColorMode&) const = default;
};

}  // namespace velko
