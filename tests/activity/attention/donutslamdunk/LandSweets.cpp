#include <cmath>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"

namespace velko::donutslamdunk {
namespace {

/// The pale haze that the play's land lays over the sweets that stand back on its ground.
constexpr Color HAZE = 0xFFE9F2;
constexpr double HAZE_STRENGTH = 0.5;
/// Nearer than this to a donut's icing seen through the haze, a point of the land is of that icing.
constexpr double SAME_ICING = 3;

Color mixed(Color colour, Color with, double strength) {
    Color out = 0;
    for (const int shift : {16, 8, 0}) {
        const double own = colour >> shift & 0xFF;
        const double other = with >> shift & 0xFF;
        out |= static_cast<Color>(std::lround(own + (other - own) * strength)) << shift;
    }
    return out;
}

// The donut flies past the sweets of the play's land: none of them is of a donut's icing, seen as the land
// shows its sweets, through its haze, so that no round sweet there is the falling donut's twin.
TEST(DonutSlamDunkLand, ItsSweetsAreOfNoDonutsIcing) {
    Driver driver({.game = "DonutSlamDunk"});
    std::vector<Color> icings;
    for (int n = 0; n < 6; ++n) {
        // Below the hole, on the icing's bottom, where no topping lies.
        const Shade icing = shadeAt(texture("donut_" + std::to_string(n)), {60, 102});
        ASSERT_GT(icing.alpha, 0.9);
        icings.push_back(mixed(icing.color, HAZE, HAZE_STRENGTH));
    }
    const std::vector<int> alike = pointsNear(texture("bg"), icings, SAME_ICING);
    for (std::size_t n = 0; n < alike.size(); ++n)
        EXPECT_EQ(alike[n], 0) << "points of the land like donut_" << n;
}

}  // namespace
}  // namespace velko::donutslamdunk
