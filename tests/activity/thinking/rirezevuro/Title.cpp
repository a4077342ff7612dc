#include <algorithm>
#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseDashBoard.h"
#include "drive/Driver.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Pixels.h"

namespace velko::rirezevuro {
namespace {

/// The points of `box`, every 4 units, where the title's strip shows something other than its wall: the wall
/// is teal, its bricks and its lamp's light only shift that teal a little, while every pipe, tool and plant
/// on it is of another hue or a grey.
int drawnOver(const Image& strip, const Rect& box) {
    int drawn = 0;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4) {
            const Point at{x, y};
            if (!Rect{{}, strip.size()}.contains(strip.fromStage(at))) continue;
            const Rgba colour = pixelOnStage(strip, at);
            const std::array<int, 3> rgb{colour.red, colour.green, colour.blue};
            const auto [low, high] = std::ranges::minmax(rgb);
            if (high - low < 20) {
                ++drawn;
                continue;
            }
            // A teal's hue lies between green and blue.
            const double hue = hueOf(rgb);
            drawn += hue < 150 || hue > 200;
        }
    }
    return drawn;
}

// The pipes of the title's workshop come out of the wall right of the round back control and below it, so
// that the control stands on bare wall at both heights, with a margin round its disc.
TEST(RireZevuroTitle, ItsWorkshopLeavesTheBackControlBare) {
    inTitleAtEachHeight("RireZevuro", [&](Driver& driver, double) {
        const std::vector<const Image*> found =
            picturesIn(driver, driver.find<BaseTitle>()->picture(), "title_workshop");
        ASSERT_EQ(found.size(), 1U);
        // The strip's wall is opaque everywhere, so what counts is what stands on it.
        const Image& strip = *found.front();
        const Rect control = BaseDashBoard::backControlBox().inflated(4);
        EXPECT_EQ(drawnOver(strip, control), 0);
    });
}

}  // namespace
}  // namespace velko::rirezevuro
