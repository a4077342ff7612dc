#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/thinking/dotsboxes/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::dotsboxes {
namespace {

// The thawing ground round the tutorial's first board lies beneath the demo, takes no touch and leaves its
// paper showing; none of its ink lies where the board, the column of markers or the arrow that leads on
// stand, at either height.
TEST(DotsBoxesThaw, TheSnowAndTreesLeaveTheBoardTheMarkersAndTheArrowClear) {
    inTutorialAtEachHeight("DotsBoxes", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* thaw = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (image->texture() == texture("tutorial_thaw")) thaw = image;
        }
        ASSERT_NE(thaw, nullptr);
        EXPECT_FALSE(thaw->takesTouches());
        EXPECT_LT(layerIn(tutorial, *thaw), layerIn(tutorial, tutorial.gameContainer()));

        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        std::vector<Rect> clear{demo.playground().stageBounds(), tutorial.nextArrow().stageBounds()};
        for (const Image* image : driver.findAll<Image>()) {
            if (demo.contains(*image) && (image->texture() == texture("icon_trial"))) {
                clear.push_back(image->stageBounds());
            }
        }
        EXPECT_EQ(clear.size(), 5u);
        for (const Rect& box : clear) {
            EXPECT_EQ(inkOver(*thaw, box), 0)
                << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
        }
    });
}

}  // namespace
}  // namespace velko::dotsboxes
