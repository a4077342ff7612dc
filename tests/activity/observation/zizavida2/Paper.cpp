#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "activity/Colours.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"

namespace velko::zizavida2 {
namespace {

/// Darker than the sky by more than this in lightness, a mark on the paper reads as drawn on it.
constexpr double DRAWN = 2;

// The child looks for letters on the balls: the sky-blue paper behind them, in the title, the tutorial and
// the play, holds only lighter bubbles, nothing drawn darker on it as a letter would be.
TEST(ZizAvida2Paper, HoldsNothingDarkerThanItsSky) {
    Driver driver({.game = "ZizAvida2"});
    const Texture paper = texture("paper");
    std::map<Color, int> counts;
    for (double y = 1; y < paper.height(); y += 2)
        for (double x = 1; x < paper.width(); x += 2) ++counts[shadeAt(paper, {x, y}).color];
    const Color sky =
        std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
    const double skyLight = lab(sky)[0];
    int darker = 0;
    for (const auto& [colour, count] : counts) darker += lab(colour)[0] < skyLight - DRAWN ? count : 0;
    EXPECT_EQ(darker, 0) << "points darker than the sky " << std::hex << sky;
}

}  // namespace
}  // namespace velko::zizavida2
