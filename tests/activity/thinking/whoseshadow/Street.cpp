#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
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
            const Image* street =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_street_short" : "tutorial_street");
            ASSERT_NE(street, nullptr);
            const std::vector<Bare> bare{{"the shop", tutorial.demo().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()}};
            expectBare(*street, bare);
        });
}

}  // namespace
}  // namespace velko::whoseshadow
