#include <algorithm>
#include <chrono>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "engine/display/Image.h"

namespace velko::eightsquare {
namespace {

// The title and the tutorial share the sky-blue paper, whose print is grey for the tint. The title's dark
// band lies over its middle, and any print there that is darker than the paper's own faint far hills shows
// through it as shapes behind the game's name: the tree line and the windmill stand lower, below the band at
// every height, where the tutorial's plates pass over them.
TEST(EightSquareTitle, TheBandShowsNoneOfThePapersDarkPrint) {
    using namespace std::chrono_literals;
    // The darkest grey of the print that may lie under the band: that of the far hills.
    constexpr int LIGHTEST_SHAPE = 0xD4;
    inTitleAtEachHeight("EightSquare", [&](Driver& driver, double height) {
        driver.wait(2s);
        const Texture wanted = texture("paper");
        const Image* paper = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (image->showing() && image->texture() == wanted) paper = image;
        }
        ASSERT_NE(paper, nullptr);
        const Rect band{0, height / 4, stageRect().width, height / 2 - height / 4};
        int dark = 0;
        int darkest = 0xFF;
        for (double y = band.y + 2; y < band.bottom(); y += 4) {
            for (double x = band.x + 2; x < band.right(); x += 4) {
                const Rgba pixel = pixelOnStage(*paper, Point{x, y});
                if (pixel.alpha == 0) continue;
                const auto rgb = ownRgb(pixel);
                const int light = std::ranges::max(rgb);
                darkest = std::min(darkest, light);
                dark += light < LIGHTEST_SHAPE;
            }
        }
        EXPECT_EQ(dark, 0) << "the darkest grey under the band is " << darkest;
    });
}

}  // namespace
}  // namespace velko::eightsquare
