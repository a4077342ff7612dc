#include <algorithm>
#include <optional>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::donutslamdunk {
namespace {

// The tutorial's donut swings, flies and falls anywhere within the demo, whose box the candy-striped posts
// bound; our sweets stand only outside it, in every scene, and not under the arrow that leads on or the play
// button. The play's candy land is not laid in the tutorial: the donut swings on the paper.
TEST(DonutSlamDunkTutorial, TheSweetsStandOutsideTheDonutsRoomOnThePaper) {
    inEachTutorialScene("DonutSlamDunk", {1, 2, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
                            const Image* sweets =
                                sceneryNamed(driver, tutorial, height > 720 ? "sweets_tall" : "sweets_short");
                            ASSERT_NE(sweets, nullptr);
                            std::vector<Bare> bare = tutorialControls(tutorial);
                            bare.push_back({"the donut's room", tutorial.demo().stageBounds()});
                            expectBare(*sweets, bare);
                            for (const Image* land : drawingsOf(driver.findAll<Image>(), {"bg"})) {
                                EXPECT_FALSE(tutorial.contains(*land));
                            }
                        });
}

// The clouds of spun sugar lie high between the posts, where the donut only flies by: not where the donut and
// its rope hang before the rope is cut, nor over the upper half of the row along the bottom where the hands
// wait in any column, down to the floor of the hand a caught donut lands on, nor under the arrow that leads
// on or the play button; they take no touch. Only the candy land's low ground lies in that row, below the
// floor, and under the hands.
TEST(DonutSlamDunkTutorial, TheSugarCloudsLieClearOfTheHangingDonutAndTheHands) {
    inEachTutorialScene(
        "DonutSlamDunk", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Image* sky = sceneryNamed(driver, tutorial, height > 720 ? "sugar_sky_tall" : "sugar_sky");
            ASSERT_NE(sky, nullptr);
            const std::vector<const Image*> hands = drawingsOf(driver.findAll<Image>(), {"catching_hand"});
            ASSERT_EQ(hands.size(), 1U);
            const Rect hand = hands.front()->stageBounds();
            const double floor = hand.height / 2 - 10;  // the top of the hand's floor, from its top edge
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the hands' row down to their floor", {0, hand.y, 1280, floor}});
            if (scene == 1) {
                const std::vector<const Image*> walls = drawingsOf(driver.findAll<Image>(), {"candy_color"});
                int hanging = 0;
                for (const Image* piece : driver.findAll<Image>()) {
                    if (!tutorial.demo().contains(*piece) || !piece->showing()) continue;
                    if (std::ranges::find(walls, piece) != walls.end() || piece == hands.front()) continue;
                    ++hanging;
                    bare.push_back({"the hanging donut and its rope", piece->stageBounds()});
                }
                EXPECT_GE(hanging, 2);
            }
            expectBare(*sky, bare);
        });
}

// While the donut swings on its rope, before the rope is cut, it sweeps its arc again and again: the clouds
// and the candy land of ours lie clear of every place it passes. Cut, it falls from under the arc into the
// hands' cup: nothing of ours stands across the middle of that fall, where it would read as a ledge to land
// on.
TEST(DonutSlamDunkTutorial, TheSugarSkyLiesClearOfTheSwingingDonut) {
    inEachTutorialScene(
        "DonutSlamDunk", {2}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Image* sky = sceneryNamed(driver, tutorial, height > 720 ? "sugar_sky_tall" : "sugar_sky");
            ASSERT_NE(sky, nullptr);
            std::vector<Bare> swept;
            // Longer than one swing there and back.
            for (int frame = 0; frame < 150; ++frame) {
                driver.step();
                for (const Image* donut :
                     drawingsOf(driver.findAll<Image>(),
                                {"donut_0", "donut_1", "donut_2", "donut_3", "donut_4", "donut_5"})) {
                    if (tutorial.demo().contains(*donut) && donut->showing())
                        swept.push_back({"the swinging donut", donut->stageBounds()});
                }
            }
            EXPECT_GE(swept.size(), 150U);
            const std::vector<const Image*> hands = drawingsOf(driver.findAll<Image>(), {"catching_hand"});
            ASSERT_EQ(hands.size(), 1U);
            const Rect hand = hands.front()->stageBounds();
            double low = 0;
            for (const Bare& place : swept) low = std::max(low, place.box.y + place.box.height);
            ASSERT_LT(low, hand.y);
            const double donut = swept.front().box.width;
            swept.push_back({"the donut's fall from under its arc into the hands",
                             {hand.x + hand.width / 2 - donut / 4, low, donut / 2, hand.y - low}});
            expectBare(*sky, swept);
        });
}

// Before the donut swings, balloons and clouds float in the middle of the sky, where the rope sweeps once it
// swings: clear of the donut and its rope as they hang, of the way straight down from the donut into the
// hands, of the hands' row down to their floor, of the band of messages, the arrow that leads on and the quit
// icon. The play button comes only in the last scene, long after this sky has gone: it leaves as the second
// scene opens, before the donut moves.
TEST(DonutSlamDunkTutorial, TheFirstSkyFloatsClearOfTheHangingDonutAndLeavesBeforeItSwings) {
    inEachTutorialScene(
        "DonutSlamDunk", {1, 2},
        [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Image* sky = sceneryNamed(driver, tutorial, height > 720 ? "first_sky_tall" : "first_sky");
            if (scene == 2) {
                EXPECT_TRUE(sky == nullptr || !sky->showing());
                return;
            }
            ASSERT_NE(sky, nullptr);
            EXPECT_TRUE(sky->showing());
            std::vector<Bare> bare;
            for (const Bare& control : tutorialControls(tutorial)) {
                if (control.box != tutorial.playButton().stageBounds()) bare.push_back(control);
            }
            const std::optional<Rect> band = messageBand(driver, tutorial);
            ASSERT_TRUE(band.has_value());
            bare.push_back({"the band of messages", *band});
            const std::vector<const Image*> hands = drawingsOf(driver.findAll<Image>(), {"catching_hand"});
            ASSERT_EQ(hands.size(), 1U);
            const Rect hand = hands.front()->stageBounds();
            bare.push_back({"the hands' row down to their floor", {0, hand.y, 1280, hand.height / 2 - 10}});
            const std::vector<const Image*> walls = drawingsOf(driver.findAll<Image>(), {"candy_color"});
            const std::vector<const Image*> donuts = drawingsOf(
                driver.findAll<Image>(), {"donut_0", "donut_1", "donut_2", "donut_3", "donut_4", "donut_5"});
            int hanging = 0;
            for (const Image* piece : driver.findAll<Image>()) {
                if (!tutorial.demo().contains(*piece) || !piece->showing()) continue;
                if (std::ranges::find(walls, piece) != walls.end() || piece == hands.front()) continue;
                ++hanging;
                const Rect box = piece->stageBounds();
                bare.push_back({"the hanging donut and its rope", box});
                if (std::ranges::find(donuts, piece) != donuts.end())
                    bare.push_back({"the way down from the donut into the hands",
                                    {box.x, box.bottom(), box.width, hand.y - box.bottom()}});
            }
            EXPECT_GE(hanging, 2);
            expectBare(*sky, bare);
        });
}

}  // namespace
}  // namespace velko::donutslamdunk
