#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/brainpatterns/Game.h"
#include "engine/ui/Button.h"

namespace velko::brainpatterns {
namespace {

// The tutorial's brook banks and willows, a picture of its own on the paper's water that takes no touch,
// leave every pebble of both lesson boards (the first board, and the larger one of the third scene), the ways
// the boards slide along and the arrow on the bare water.
TEST(BrainPatternsTutorial, TheBanksLeaveEveryPebbleOfBothBoardsOnTheWater) {
    inEachTutorialScene(
        "BrainPatterns", {1, 3},
        [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Image* banks =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_banks" : "tutorial_banks_tall");
            ASSERT_NE(banks, nullptr);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const PlayGround& board = demo.playground();
            driver.waitUntil([&board] { return !board.isTweening() && board.stageBounds().y > 0; });
            std::vector<Bare> bare;
            for (int card = 0; card < board.layout().cells(); ++card)
                bare.push_back({"card " + std::to_string(card), board.card(card).stageBounds()});
            // A board slides in from above the screen, and the first one slides down off it again when
            // it is solved or missed.
            const Rect at = board.stageBounds();
            const double bottom = scene == 1 ? height : at.bottom();
            bare.push_back({"the board's way", Rect{at.x, 0, at.width, bottom}});
            bare.push_back({"the Next arrow", tutorial.nextArrow().stageBounds()});
            expectBare(*banks, bare);
        });
}

}  // namespace
}  // namespace velko::brainpatterns
