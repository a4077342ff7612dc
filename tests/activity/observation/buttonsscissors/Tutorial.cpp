#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/observation/buttonsscissors/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::buttonsscissors {
namespace {

// The sewing table along the tutorial's foot, the things hung above it, and the yardstick above the jeans,
// take no touch and leave clear the jeans, the Replay button, the Next arrow and the Play button of the last
// scene.
TEST(ButtonsScissorsTutorialScenery, TheSewingTableLeavesTheJeansAndTheButtonsClear) {
    inTutorialAtEachHeight(
        "ButtonsScissors", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            std::vector<const Image*> things;
            const bool tall = height >= 960;
            for (const char* name :
                 {"sewing_table", tall ? "sewing_wall" : "sewing_wall_short", "sewing_rule"}) {
                if (const Image* thing = sceneryNamed(driver, tutorial, name)) things.push_back(thing);
            }
            // The yardstick only where the screen leaves room above the jeans.
            ASSERT_EQ(things.size(), tall ? 3u : 2u);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const std::vector<Bare> bare{{"the jeans", demo.playground().stageBounds()},
                                         {"the Replay button", demo.replayButton().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(things, bare, 8);
        });
}

}  // namespace
}  // namespace velko::buttonsscissors
