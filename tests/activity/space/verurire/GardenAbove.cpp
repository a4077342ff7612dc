#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::verurire {
namespace {

// The garden round the tutorial's board lies beneath the demo and takes no touch; in every scene none of its
// ink lies on the board's plots, where the flowers stand and the trails are drawn, nor where the arrow that
// leads on or the play button stand, at either height.
TEST(VerurireGardenAbove, TheGardenLeavesTheBoardTheArrowAndThePlayButtonClear) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "Verurire", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const Image* garden = nullptr;
                std::vector<Rect> clear{tutorial.nextArrow().stageBounds(),
                                        tutorial.playButton().stageBounds()};
                for (const Image* image : driver.findAll<Image>()) {
                    if (image->texture() == texture("garden_above")) garden = image;
                    if (tutorial.demo().contains(*image) && image->texture() == texture("tile_ground")) {
                        clear.push_back(image->stageBounds());
                    }
                }
                ASSERT_NE(garden, nullptr);
                ASSERT_GT(clear.size(), 2u);
                EXPECT_FALSE(garden->takesTouches());
                EXPECT_LT(layerIn(tutorial, *garden), layerIn(tutorial, tutorial.gameContainer()));
                for (const Rect& box : clear) {
                    EXPECT_EQ(inkOver(*garden, box), 0)
                        << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
                }
            });
    }
}

}  // namespace
}  // namespace velko::verurire
