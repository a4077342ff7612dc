#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/ui/Button.h"

namespace velko::jigsaw {
namespace {

// The things on the tutorial's table lie behind the demo's tray and take no touch, and in every scene they
// lay no ink where the arrow that leads on, the play button or the quit icon stand.
TEST(JigsawTutorial, TheThingsOnItsTableKeepClearOfTheButtons) {
    constexpr double ROOM = 4;
    inEachTutorialScene("Jigsaw", {1, 2, 3},
                        [&](Driver& driver, const BaseInstruction& tutorial, int, double) {
                            const Image* things = nullptr;
                            for (const Image* image : driver.findAll<Image>()) {
                                if (image->parent() == &tutorial.gameContainer()) things = image;
                            }
                            ASSERT_NE(things, nullptr);
                            EXPECT_FALSE(things->takesTouches());
                            EXPECT_LT(layerIn(tutorial.gameContainer(), *things),
                                      layerIn(tutorial.gameContainer(), tutorial.demo()));
                            expectBare(*things, tutorialControls(tutorial), ROOM);
                        });
}

}  // namespace
}  // namespace velko::jigsaw
