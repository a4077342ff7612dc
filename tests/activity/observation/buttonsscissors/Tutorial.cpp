#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/observation/buttonsscissors/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::buttonsscissors {
namespace {

// The sewing table along the tutorial's foot takes no touch and leaves clear the jeans, the Replay button,
// the Next arrow and the Play button of the last scene.
TEST(ButtonsScissorsTutorialScenery, TheSewingTableLeavesTheJeansAndTheButtonsClear) {
    inTutorialAtEachHeight("ButtonsScissors", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* table = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (tutorial.contains(*image) && image->texture() == texture("sewing_table")) table = image;
        }
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->takesTouches());
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                 {"the jeans", demo.playground().stageBounds()},
                 {"the Replay button", demo.replayButton().stageBounds()},
                 {"the Next arrow", tutorial.nextArrow().stageBounds()},
                 {"the Play button", tutorial.playButton().stageBounds()},
             }) {
            EXPECT_EQ(inkOver(*table, box.inflated(8)), 0) << what;
        }
    });
}

}  // namespace
}  // namespace velko::buttonsscissors
