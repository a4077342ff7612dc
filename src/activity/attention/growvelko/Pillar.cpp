/*
 * Draws a cliff as one closed outline filled twice, with the texture first and a sideways gradient
 * over it for roundness.
 */
#include "Pillar.h"

#include "Course.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::growvelko {
namespace {

constexpr std::array<Color, LEVELS_DIFFICULTY> CYLINDER_COLORS{0xB71C1C, 0xD81B60, 0x8E24AA, 0x2196F3,
                                                               0x8BC34A};
constexpr Color SHADOW = 0x2A1450;
constexpr double HALF_WIDTH = Pillar::TEXTURE_WIDTH / 2;

/// Square at `foot`, and rounded so as just to reach `tip`.
Path outlineOf(double foot, double tip) {
    // A cubic whose two control points share a height gets three quarters of the way to them,
    // hence the 4 / 3. With foot 0 and tip 200, the bulge is 12, the shoulder 188 and the control
    // 204, and the curve peaks at 188 + 0.75 * 16 = 200. For a lower pillar the bulge is negative,
    // so that it points up.
    const double bulge = std::copysign(CAP_HEIGHT / 2, tip - foot);
    const double shoulder = tip - bulge;
    const double control = shoulder + bulge * 4 / 3;
    return Path::polyline({{-HALF_WIDTH, foot}, {HALF_WIDTH, foot}, {HALF_WIDTH, shoulder}})
        .cubicTo({HALF_WIDTH, control}, {-HALF_WIDTH, control}, {-HALF_WIDTH, shoulder})
        .close();
}

}  // namespace

Pillar::Pillar(int height, int difficulty, Side side) {
    const Path outline = side == Side::upper ? outlineOf(0, height) : outlineOf(height, 0);
    const Color color = CYLINDER_COLORS.at(difficulty);
    const Gradient shading{.from = {-HALF_WIDTH, 0},
                           .to = {HALF_WIDTH, 0},
                           .shades = {{color, 0.6}, {color, 0.1}, {color, 0.45}, {SHADOW, 0.7}}};
    add<Shape>()
        ->fill(outline, {.texture = textures("texture_").at(difficulty), .textureOrigin = {-HALF_WIDTH, 0}})
        .fill(outline, {.gradient = shading});
    if (side == Side::lower) add<Image>({.anchor = TOP_CENTER}, "pillar_low_top");
}

}  // namespace velko::growvelko
