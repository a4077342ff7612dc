#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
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
        const Image* thaw = sceneryNamed(driver, tutorial, "tutorial_thaw");
        ASSERT_NE(thaw, nullptr);
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        std::vector<Bare> bare{{"the board", demo.playground().stageBounds()},
                               {"the Next arrow", tutorial.nextArrow().stageBounds()}};
        for (const Image* image : driver.findAll<Image>()) {
            if (demo.contains(*image) && (image->texture() == texture("icon_trial")))
                bare.push_back({"a marker", image->stageBounds()});
        }
        EXPECT_EQ(bare.size(), 5u);
        expectBare(*thaw, bare);
    });
}

}  // namespace
}  // namespace velko::dotsboxes
