#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::zudavozi {
namespace {

// The desk's things of our own lie only where a tall screen leaves room above and below the tiles: in no
// scene on a tile or on the list of words, however the board is dealt, nor under the arrow that leads on or
// the play button. A short screen has only the felt of the paper round the board.
TEST(ZudavoziTutorial, TheDesksThingsLieClearOfTheTilesAndTheWords) {
    for (int scene = 1; scene <= 3; ++scene) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight("Zudavozi", scene,
                               [](Driver& driver, const BaseInstruction& tutorial, double height) {
                                   const std::vector<const Image*> things =
                                       drawingsOf(driver.findAll<Image>(), {"mat_top", "mat_foot"});
                                   ASSERT_EQ(things.size(), height > 720 ? 2U : 0U);
                                   for (const Image* picture : things) EXPECT_FALSE(picture->takesTouches());
                                   int pieces = 0;
                                   for (const Image* piece : driver.findAll<Image>()) {
                                       if (!tutorial.demo().contains(*piece) || !piece->showing()) continue;
                                       ++pieces;
                                       EXPECT_EQ(inkOver(things, piece->stageBounds()), 0);
                                   }
                                   EXPECT_GE(pieces, 60);
                                   EXPECT_EQ(inkOver(things, tutorial.nextArrow().stageBounds()), 0);
                                   EXPECT_EQ(inkOver(things, tutorial.playButton().stageBounds()), 0);
                               });
    }
}

}  // namespace
}  // namespace velko::zudavozi
