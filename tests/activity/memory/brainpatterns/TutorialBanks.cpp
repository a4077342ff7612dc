#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/memory/brainpatterns/Game.h"
#include "engine/ui/Button.h"

namespace velko::brainpatterns {
namespace {

// The tutorial's brook banks and willows, a picture of its own on the paper's water that takes no touch,
// leave every pebble of both lesson boards (the first board, and the larger one of the third scene), the ways
// the boards slide along and the arrow on the bare water.
TEST(BrainPatternsTutorial, TheBanksLeaveEveryPebbleOfBothBoardsOnTheWater) {
    for (const int scene : {1, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "BrainPatterns", scene, [scene](Driver& driver, const BaseInstruction& tutorial, double height) {
                const Texture wanted = texture(height < 960 ? "tutorial_banks" : "tutorial_banks_tall");
                const Image* banks = nullptr;
                for (const Image* image : driver.findAll<Image>()) {
                    if (tutorial.contains(*image) && image->texture() == wanted) banks = image;
                }
                ASSERT_NE(banks, nullptr);
                EXPECT_FALSE(banks->takesTouches());
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                const PlayGround& board = demo.playground();
                driver.waitUntil([&board] { return !board.isTweening() && board.stageBounds().y > 0; });
                for (int card = 0; card < board.layout().cells(); ++card) {
                    EXPECT_EQ(inkOver(*banks, board.card(card).stageBounds()), 0) << "card " << card;
                }
                // A board slides in from above the screen, and the first one slides down off it again when
                // it is solved or missed.
                const Rect at = board.stageBounds();
                const double bottom = scene == 1 ? height : at.bottom();
                EXPECT_EQ(inkOver(*banks, Rect{at.x, 0, at.width, bottom}), 0) << "the board's way";
                EXPECT_EQ(inkOver(*banks, tutorial.nextArrow().stageBounds()), 0) << "the Next arrow";
            });
    }
}

}  // namespace
}  // namespace velko::brainpatterns
