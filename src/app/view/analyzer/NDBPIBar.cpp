/*
 * Draws a scale of z values as coloured bands side by side, each as wide as its range.
 */
#include "app/view/analyzer/NDBPIBar.h"

#include <array>

#include "app/Constants.h"
#include "engine/display/Image.h"

namespace velko {
namespace {

/// The bounds of the ten bands, lowest first.
constexpr std::array BPI_Z{-3.0, -1.2, -0.84, -0.52, -0.25, 0.0, 0.25, 0.52, 0.84, 1.2, 3.0};

}  // namespace

NDBPIBar::NDBPIBar(Size size, double startZ, double endZ) {
    const auto xOf = [&](double z) { return std::trunc((z - startZ) * size.width / (endZ - startZ)); };
    // The colours are taken from last to first as the bands rise.
    auto color = Constants::BPI_COLORS.rbegin();
    for (std::size_t band = 0; band + 1 < BPI_Z.size(); ++band) {
        const double left = xOf(BPI_Z[band]);
        // The width is the difference of two rounded edges, so neighbouring bands meet without a
        // gap.
        add<Quad>({.at = {left, 0}}, Size{xOf(BPI_Z[band + 1]) - left, size.height}, *color++);
    }
}

}  // namespace velko
