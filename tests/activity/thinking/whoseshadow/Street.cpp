#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::whoseshadow {
namespace {

// The street on either side of the tutorial's shop lies beneath the demo and takes no touch, and none of its
// ink lies on the shop, where the goods, the guests and the coins are, nor on the arrow that leads on, at
// either height.
TEST(WhoseShadowStreet, KeepsToTheSidesOfTheShopAndOffTheArrow) {
    inTutorialAtEachHeight(
        "WhoseShadow", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Texture street = texture(height < 960 ? "tutorial_street_short" : "tutorial_street");
            const Image* scenery = nullptr;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == street) scenery = image;
            }
            ASSERT_NE(scenery, nullptr);
            EXPECT_FALSE(scenery->takesTouches());
            EXPECT_LT(layerIn(tutorial, *scenery), layerIn(tutorial, tutorial.gameContainer()));
            for (const Rect& box : {tutorial.demo().stageBounds(), tutorial.nextArrow().stageBounds()}) {
                EXPECT_EQ(inkOver(*scenery, box), 0)
                    << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
            }
        });
}

}  // namespace
}  // namespace velko::whoseshadow
