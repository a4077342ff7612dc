#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/rovaridad/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::rovaridad {
namespace {

// The jeweller's tools lie on the velvet beside the tray in every scene: none of their ink lies on the tray's
// frame or on the board within it, where every jewel lies, swaps and falls, nor under the arrow that leads on
// or the play button.
TEST(RovaridadTutorial, TheToolsLieBesideTheTrayClearOfItsFrameAndTheButtons) {
    inEachTutorialScene(
        "Rovaridad", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const std::vector<const Image*> tools = drawingsOf(
                driver.findAll<Image>(),
                {"tool_loupe", "tool_scale", "tool_key", "tool_candle", "tool_scroll", "tool_pen"});
            ASSERT_EQ(tools.size(), 6U);
            const std::vector<const Image*> frame = drawingsOf(driver.findAll<Image>(), {"tray_frame"});
            ASSERT_EQ(frame.size(), 1U);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const std::vector<Bare> bare{{"the tray's frame", frame.front()->stageBounds()},
                                         {"the board", demo.board().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(tools, bare);
        });
}

}  // namespace
}  // namespace velko::rovaridad
