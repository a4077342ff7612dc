#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/makingnumber/Game.h"

namespace velko::makingnumber {
namespace {

// The clouds and birds over the line are a picture of the tutorial's own, behind the demo, that takes no
// touch. In every scene they leave clear the sign, the cave, the whole width of the line from the top of the
// train down (where it drives in, waits and drives off), the toolbox, and the tutorial's own arrow, Play
// button and quit icon.
TEST(MakingNumberTutorial, ItsSkyLeavesTheSignTheCaveTheLineAndTheControlsClear) {
    expectTheSceneryBare<Game>(
        "MakingNumber", {1, 2, 3}, {.low = "tutorial_sky", .tall = "tutorial_sky_tall"},
        [](Driver& driver, const Image&, const Game& demo, double height) {
            std::vector<Bare> bare;
            for (const Image* image : driver.findAll<Image>()) {
                if (!demo.contains(*image)) continue;
                for (const char* name : {"wood_sign", "cave_back", "cave_front"}) {
                    if (image->texture() == texture(name)) bare.push_back({name, image->stageBounds()});
                }
            }
            EXPECT_EQ(bare.size(), 3U);
            const double top = demo.scene().train().stageBounds().y;
            bare.push_back({"the line", Rect{0, top, stageRect().width, height - top}});
            bare.push_back({"the toolbox", demo.toolBox().stageBounds()});
            return bare;
        },
        8);
}

// The grass and rocks on the ground below the rails belong to the scene, and so lie under the train and the
// toolbox, take no touch, and leave clear the toolbox, the line the train runs on and the tutorial's
// controls.
TEST(MakingNumberTutorial, ItsVergeLeavesTheToolboxTheLineAndTheControlsClear) {
    inEachTutorialScene<Game>(
        "MakingNumber", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* found =
                pictureIn(driver, demo.scene(), height < 960 ? "filler_verge" : "filler_verge_tall");
            ASSERT_NE(found, nullptr);
            EXPECT_FALSE(found->takesTouches());
            std::vector<Bare> bare = tutorialControls(tutorial);
            const Rect train = demo.scene().train().stageBounds();
            bare.push_back({"the line", Rect{0, train.y, stageRect().width, train.height}});
            bare.push_back({"the toolbox", demo.toolBox().stageBounds()});
            expectBare(*found, bare, 8);
        });
}

}  // namespace
}  // namespace velko::makingnumber
