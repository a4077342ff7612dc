#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::zudavozi {
namespace {

// The desk's things of our own lie only where the screen leaves room round the tiles: above and below them on
// a tall screen, in a thin strip below them on a short one; in no scene on a tile or on the list of words,
// however the board is dealt, nor under the arrow that leads on or the play button.
TEST(ZudavoziTutorial, TheDesksThingsLieClearOfTheTilesAndTheWords) {
    inEachTutorialScene("Zudavozi", {1, 2, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
                            std::vector<const Image*> things;
                            for (const char* name : {"mat_top", "mat_foot", "mat_foot_short"}) {
                                if (const Image* picture = sceneryNamed(driver, tutorial, name))
                                    things.push_back(picture);
                            }
                            ASSERT_EQ(things.size(), height > 720 ? 2U : 1U);
                            std::vector<Bare> bare{{"the Next arrow", tutorial.nextArrow().stageBounds()},
                                                   {"the Play button", tutorial.playButton().stageBounds()}};
                            int pieces = 0;
                            for (const Image* piece : driver.findAll<Image>()) {
                                if (!tutorial.demo().contains(*piece) || !piece->showing()) continue;
                                ++pieces;
                                bare.push_back({"a tile or a word", piece->stageBounds()});
                            }
                            EXPECT_GE(pieces, 60);
                            expectBare(things, bare);
                        });
}

}  // namespace
}  // namespace velko::zudavozi
