#include <algorithm>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::foodtruck {
namespace {

// The tutorial's paper shows either side of the truck, where customers walk in and off and the served foods
// fly out: it is printed with a brick wall under the game's one dark red, grey through and through, so that
// the tint shows it in light and shade alone and none of a food's colours lies beside the truck.
TEST(FoodTruckTutorial, ThePapersBrickWallIsGreySoTheTintAddsNoColour) {
    inTutorialAtEachHeight("FoodTruck", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* paper = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (image->texture() == texture("paper") && tutorial.contains(*image)) paper = image;
        }
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->tint(), Color{0x730B11});
        int tinged = 0;
        forEachSolidPixel(paper->texture(), 1, [&tinged](const std::array<int, 3>& rgb) {
            const auto [lowest, highest] = std::minmax({rgb[0], rgb[1], rgb[2]});
            tinged += highest - lowest > 6;
        });
        EXPECT_EQ(tinged, 0);
    });
}

}  // namespace
}  // namespace velko::foodtruck
