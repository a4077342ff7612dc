#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::rirezevuro {
namespace {

// The pipes, benches and tools of the tutorial's workshop leave the tutorial's controls bare in every scene:
// the Next arrow's place at the middle of the right edge from the scene's start, before the arrow shows.
TEST(RireZevuroTutorial, TheWorkshopsPipesLeaveTheControlsBare) {
    inEachTutorialScene("RireZevuro", {1, 2, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int, double) {
                            const Image* workshop = sceneryNamed(driver, tutorial, "workshop_tutorial");
                            ASSERT_NE(workshop, nullptr);
                            // The quit icon stands on the message band, which covers the lamp's faint light
                            // there.
                            std::vector<Bare> bare = tutorialControls(tutorial);
                            std::erase_if(bare, [](const Bare& place) { return place.box == QUIT_ICON; });
                            ASSERT_EQ(bare.size(), 2U);
                            expectBare(*workshop, bare);
                        });
}

}  // namespace
}  // namespace velko::rirezevuro
