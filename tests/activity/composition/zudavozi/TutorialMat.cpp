#include <cmath>
#include <numbers>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/zudavozi/Game.h"
#include "activity/composition/zudavozi/Letters.h"
#include "activity/composition/zudavozi/Pieces.h"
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

// A found word's bar flies from its place in the list to the top of the screen at its middle, making a full
// turn on the way; nothing of the desk's may lie under any bar's flight, or it would read as part of the
// word. The words are dealt anew each time, so each place in the list is held to the flight of the longest
// word that it can hold, which covers every shorter one: the bar is followed letter by letter, each letter's
// square in the box that holds it at that turn.
TEST(ZudavoziTutorial, NoBarFliesOverTheDesksThings) {
    constexpr int STEPS = 60;
    inEachTutorialScene<Game>(
        "Zudavozi", {2}, [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<const Image*> things;
            for (const char* name : {"mat_top", "mat_foot", "mat_foot_short"}) {
                if (const Image* picture = sceneryNamed(driver, tutorial, name)) things.push_back(picture);
            }
            ASSERT_FALSE(things.empty());
            ASSERT_EQ(demo.wordBars().size(), 7U);
            const Point end = demo.toStage({stageRect().width / 2, 0});
            const double letter = BAR_LETTER * (demo.toStage({1, 0}).x - demo.toStage({0, 0}).x);
            std::vector<Bare> bare;
            for (const Ptr<WordBar>& bar : demo.wordBars()) {
                const Point start = bar->stageBounds().center();
                for (int step = 0; step <= STEPS; ++step) {
                    const double t = static_cast<double>(step) / STEPS;
                    const double turn = 2 * std::numbers::pi * t;
                    const double side = letter * (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
                    for (int k = 0; k < LONGEST_WORD; ++k) {
                        const double along = letter * (k - (LONGEST_WORD - 1) / 2.0);
                        const Point at{start.x + (end.x - start.x) * t + along * std::cos(turn),
                                       start.y + (end.y - start.y) * t + along * std::sin(turn)};
                        bare.push_back(
                            {"the flight of a word's bar", {at.x - side / 2, at.y - side / 2, side, side}});
                    }
                }
            }
            expectBare(things, bare);
        });
}

}  // namespace
}  // namespace velko::zudavozi
