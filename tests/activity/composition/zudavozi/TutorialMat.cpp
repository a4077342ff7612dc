#include <cmath>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/zudavozi/Game.h"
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

// A found word's bar flies from its place in the list to the top of the screen at its middle, turning as it
// goes; nothing of the desk's may lie under any bar's flight, or it would read as part of the word.
TEST(ZudavoziTutorial, NoBarFliesOverTheDesksThings) {
    constexpr int STEPS = 40;
    inEachTutorialScene<Game>(
        "Zudavozi", {2}, [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<const Image*> things;
            for (const char* name : {"mat_top", "mat_foot", "mat_foot_short"}) {
                if (const Image* picture = sceneryNamed(driver, tutorial, name)) things.push_back(picture);
            }
            ASSERT_FALSE(things.empty());
            ASSERT_EQ(demo.wordBars().size(), 7U);
            const Point end = demo.toStage({stageRect().width / 2, 0});
            std::vector<Bare> bare;
            for (const Ptr<WordBar>& bar : demo.wordBars()) {
                const Rect box = bar->stageBounds();
                const Point start = box.center();
                // However far it has turned, the bar lies within the circle round its middle.
                const double reach = std::hypot(box.width, box.height) / 2;
                for (int step = 0; step <= STEPS; ++step) {
                    const double t = static_cast<double>(step) / STEPS;
                    const Point at{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
                    bare.push_back(
                        {"the flight of a word's bar", {at.x - reach, at.y - reach, 2 * reach, 2 * reach}});
                }
            }
            expectBare(things, bare);
        });
}

}  // namespace
}  // namespace velko::zudavozi
