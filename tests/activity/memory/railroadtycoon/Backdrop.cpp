#include <algorithm>
#include <cmath>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"

namespace velko::railroadtycoon {
namespace {

/// Grey points of the countryside that make no stone: where the daisies' white petals are shaded and where
/// edges meet; a stone as small as the meadow's makes a thousand.
constexpr int STRAY_GREYS = 40;

/// A stone's grey: little colour in it, neither as light as a cloud or a white fence nor as dark as a shade.
bool stoneGrey(Color color) {
    const auto [lightness, a, b] = lab(color);
    return std::hypot(a, b) < 12 && lightness > 35 && lightness < 85;
}

/// The points of `picture`, one every 2 units, that are solid and of a stone's grey, and the box round them.
struct Greys {
    int count = 0;
    Rect box;
};

Greys greysOf(const Texture& picture, const std::vector<Rect>& besides = {}) {
    Greys greys;
    double left = picture.width();
    double top = picture.height();
    double right = 0;
    double bottom = 0;
    for (double y = 1; y < picture.height(); y += 2) {
        for (double x = 1; x < picture.width(); x += 2) {
            const Shade shade = shadeAt(picture, {x, y});
            if (shade.alpha < 0.9 || !stoneGrey(shade.color)) continue;
            if (std::ranges::any_of(besides, [&](const Rect& box) { return box.contains({x, y}); })) continue;
            ++greys.count;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (greys.count > 0) greys.box = {left, top, right - left, bottom - top};
    return greys;
}

// The child remembers where the rocks stood on the board: the countryside round it holds nothing in a
// stone's grey, so that no rock is left showing beside the board once the board's are hidden. The white fence
// on the right and the far house, whose shades are grey, are of another kind.
TEST(RailroadTycoonBackdrop, HoldsNothingInTheRocksGreys) {
    Driver driver({.game = "RailroadTycoon"});
    const Greys rocks = greysOf(texture("icon_blocked"));
    EXPECT_GT(rocks.count, 1000) << "the board's rocks are grey";
    const Greys countryside = greysOf(texture("bg"), {Rect{1000, 640, 280, 180}, Rect{920, 480, 90, 90}});
    EXPECT_LT(countryside.count, STRAY_GREYS)
        << "grey points of the countryside, within " << countryside.box.x << ", " << countryside.box.y << ", "
        << countryside.box.width << " x " << countryside.box.height;
}

}  // namespace
}  // namespace velko::railroadtycoon
