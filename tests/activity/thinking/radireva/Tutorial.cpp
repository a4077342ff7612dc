#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/radireva/Game.h"

namespace velko::radireva {
namespace {

/// The bank of clouds at the foot of the tutorial's ground, as tall as the play's.
constexpr double CLOUD_BANK_HEIGHT = 400;

// Above its bank of clouds, the tutorial's ground holds a night sky at both heights, behind the demo and
// taking no touch. In every scene that sky leaves clear the board with its dog, the card of stones, the play
// and reset buttons and the tutorial's own arrow, Play button and quit icon.
TEST(RadirEvaTutorial, ItsNightSkyLeavesTheBoardTheCardTheButtonsAndTheControlsClear) {
    inEachTutorialScene<Game>(
        "RadirEva", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* ground =
                sceneryNamed(driver, tutorial, height < 960 ? "cloud_bank_low" : "cloud_bank_tall");
            ASSERT_NE(ground, nullptr);
            std::vector<Bare> pieces = tutorialControls(tutorial);
            pieces.push_back({"the board", demo.playGround().stageBounds()});
            for (const auto& stuff : demo.stuffs()) pieces.push_back({"the card", stuff->stageBounds()});
            pieces.push_back({"the play button", demo.playButton().stageBounds()});
            pieces.push_back({"the reset button", demo.cancelButton().stageBounds()});
            const Rect sky{0, 0, stageRect().width, ground->stageBounds().bottom() - CLOUD_BANK_HEIGHT};
            std::vector<Bare> bare;
            for (const auto& [what, box] : pieces) {
                if (const Rect above = box.inflated(8).intersection(sky); !above.empty())
                    bare.push_back({what, above});
            }
            ASSERT_FALSE(bare.empty());
            expectBare(*ground, bare);
        });
}

}  // namespace
}  // namespace velko::radireva
