#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/attention/bunnyhop/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::bunnyhop {
namespace {

// The far shore of ours stands behind the logs on the tutorial's paper, its sky and its lake, and takes no
// touch; on a tall screen clouds of ours drift high in that sky. The lily pads and ripples on the lake leave
// bare the places where the two hop buttons come in the later scenes.
TEST(BunnyHopTutorial, ItsShoreLeavesTheHopButtonsPlacesBare) {
    inTutorialAtEachHeight("BunnyHop", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Image* shore = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (tutorial.contains(*image) && !demo.contains(*image) &&
                image->texture() == texture(height < 960 ? "shore" : "shore_tall"))
                shore = image;
        }
        ASSERT_NE(shore, nullptr);
        EXPECT_FALSE(shore->takesTouches());
        EXPECT_LT(layerIn(tutorial, *shore), layerIn(tutorial, tutorial.gameContainer()));
        for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                 {"the one-column button", demo.hopButton(1).stageBounds()},
                 {"the two-column button", demo.hopButton(2).stageBounds()},
             }) {
            EXPECT_EQ(inkOver(*shore, box.inflated(8)), 0) << what;
        }
    });
}

}  // namespace
}  // namespace velko::bunnyhop
