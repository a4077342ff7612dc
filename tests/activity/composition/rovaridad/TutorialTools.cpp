#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/composition/rovaridad/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::rovaridad {
namespace {

// The jeweller's tools lie on the velvet beside the tray in every scene: none of their ink lies on the tray's
// frame or on the board within it, where every jewel lies, swaps and falls, nor under the arrow that leads on
// or the play button.
TEST(RovaridadTutorial, TheToolsLieBesideTheTrayClearOfItsFrameAndTheButtons) {
    for (int scene = 1; scene <= 3; ++scene) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "Rovaridad", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const std::vector<const Image*> tools = drawingsOf(
                    driver.findAll<Image>(),
                    {"tool_loupe", "tool_scale", "tool_key", "tool_candle", "tool_scroll", "tool_pen"});
                ASSERT_EQ(tools.size(), 6U);
                const std::vector<const Image*> frame = drawingsOf(driver.findAll<Image>(), {"tray_frame"});
                ASSERT_EQ(frame.size(), 1U);
                EXPECT_EQ(inkOver(tools, frame.front()->stageBounds()), 0);
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                EXPECT_EQ(inkOver(tools, demo.board().stageBounds()), 0);
                EXPECT_EQ(inkOver(tools, tutorial.nextArrow().stageBounds()), 0);
                EXPECT_EQ(inkOver(tools, tutorial.playButton().stageBounds()), 0);
            });
    }
}

}  // namespace
}  // namespace velko::rovaridad
