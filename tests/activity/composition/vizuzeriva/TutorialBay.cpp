#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/vizuzeriva/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/ui/Button.h"

namespace velko::vizuzeriva {
namespace {

// The tutorial's bay lies on its deep blue paper behind the demo's board and takes no touch: its beach, its
// shore with the castle, and the boats, the sandbank and the lily pads on the water lay no ink on the board,
// where the tiles slide and the king walks, on the play button or on the arrow that leads on, in any scene.
// (The beach and the shore run the height of the screen at its edges, under the message band.)
TEST(VizuzeRivaTutorial, TheBayKeepsClearOfTheBoardAndTheButtons) {
    constexpr double ROOM = 8;
    inEachTutorialScene<Game>(
        "VizuzeRiva", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const Image* bay = pictureIn(driver, demo, "tutorial_bay");
            EXPECT_TRUE(picturesIn(driver, demo, "bay").empty()) << "the play's bay lies in the tutorial";
            ASSERT_NE(bay, nullptr);
            EXPECT_FALSE(bay->takesTouches());
            EXPECT_LT(layerIn(demo, *bay), layerIn(demo, demo.playground()));
            const std::vector<Bare> clear{{"the board", demo.playground().stageBounds()},
                                          {"the Play button", tutorial.playButton().stageBounds()},
                                          {"the Next arrow", tutorial.nextArrow().stageBounds()}};
            expectBare(*bay, clear, ROOM);
        });
}

}  // namespace
}  // namespace velko::vizuzeriva
