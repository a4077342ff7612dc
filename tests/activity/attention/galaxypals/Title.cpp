#include <array>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "app/view/base/BaseDashBoard.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::galaxypals {
namespace {

// The round back control stands on the title's bare night, its stars and glow: no world of the sky lies under
// it at either height, each of them in a colour of its own away from the night's blues and violets.
TEST(GalaxyPalsTitle, TheBackControlStandsOnTheBareNight) {
    inTitleAtEachHeight("GalaxyPals", [&](Driver& driver, double) {
        const Image* sky = pictureIn(driver, driver.find<BaseTitle>()->picture(), "title_sky");
        ASSERT_NE(sky, nullptr);
        const Rect control = BaseDashBoard::backControlBox();
        int night = 0;
        int worlds = 0;
        for (double y = control.y + 1; y < control.bottom(); y += 2) {
            for (double x = control.x + 1; x < control.right(); x += 2) {
                const std::array<int, 3> rgb = ownRgb(pixelOnStage(*sky, {x, y}));
                const auto [low, high] = std::ranges::minmax(rgb);
                const bool grey = high == 0 || static_cast<double>(high - low) / high < 0.2;
                const double hue = hueOf(rgb);
                ++(grey || (hue >= 180 && hue <= 300) ? night : worlds);
            }
        }
        EXPECT_GT(night, 0);
        EXPECT_EQ(worlds, 0);
    });
}

}  // namespace
}  // namespace velko::galaxypals
