#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/observation/buttonsscissors/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::buttonsscissors {
namespace {

// The sewing table along the tutorial's foot, and the yardstick above the jeans, take no touch and leave
// clear the jeans, the Replay button, the Next arrow and the Play button of the last scene.
TEST(ButtonsScissorsTutorialScenery, TheSewingTableLeavesTheJeansAndTheButtonsClear) {
    inTutorialAtEachHeight(
        "ButtonsScissors", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            std::vector<const Image*> things;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && (image->texture() == texture("sewing_table") ||
                                                  image->texture() == texture("sewing_rule")))
                    things.push_back(image);
            }
            // The yardstick only where the screen leaves room above the jeans.
            ASSERT_EQ(things.size(), height >= 960 ? 2u : 1u);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            for (const Image* table : things) {
                EXPECT_FALSE(table->takesTouches());
                for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                         {"the jeans", demo.playground().stageBounds()},
                         {"the Replay button", demo.replayButton().stageBounds()},
                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                         {"the Play button", tutorial.playButton().stageBounds()},
                     }) {
                    EXPECT_EQ(inkOver(*table, box.inflated(8)), 0) << what;
                }
            }
        });
}

}  // namespace
}  // namespace velko::buttonsscissors
