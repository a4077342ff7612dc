#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/tilemaster/Game.h"
#include "activity/observation/tilemaster/PlayGround2.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::tilemaster {
namespace {

// The tutorial's paper is the sea and the shore of ours runs along its foot, behind the demo and taking no
// touch. It leaves bare every place where a parasol comes to rest: the whole pile of the first level, once it
// has risen and settled in scene 2, and what is left of it in scene 3; and the buttons: the arrow that leads
// on from scene 2 and the play button of scene 3.
TEST(TileMasterTutorial, ItsShoreLiesBehindTheDemoAndBelowEveryPlaceWhereAParasolRests) {
    inEachTutorialScene(
        "TileMaster", {2, 3}, [&](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Image* picture =
                pictureIn(driver, tutorial, height < TALL_HEIGHT ? "tutorial_shore_short" : "tutorial_shore");
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->touchable());
            EXPECT_LT(layerIn(tutorial, *picture), layerIn(tutorial, tutorial.gameContainer()));

            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const auto& parasols = demo.playground().parasols();
            std::vector<Point> last;
            const auto settled = [&] {
                std::vector<Point> now;
                for (const auto& parasol : parasols) {
                    if (parasol->showing()) now.push_back(parasol->stageBounds().origin());
                }
                const bool still = !now.empty() && now == last;
                last = now;
                return still;
            };
            driver.waitUntil(settled);
            int resting = 0;
            for (const auto& parasol : parasols) {
                if (!parasol->showing()) continue;
                ++resting;
                const Rect box = parasol->stageBounds();
                EXPECT_LT(box.bottom(), height) << "a parasol stays below the screen";
                EXPECT_EQ(inkOver(*picture, box), 0) << box.x << ", " << box.y;
            }
            EXPECT_EQ(resting, scene == 2 ? 18 : 9);
            const Button& button = scene == 2 ? tutorial.nextArrow() : tutorial.playButton();
            EXPECT_EQ(inkOver(*picture, button.stageBounds()), 0)
                << "under the button at " << button.stageBounds().x << ", " << button.stageBounds().y;
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;
/// Where the lighthouse stands on its islet in the tall shore's picture, and the smaller one in the short
/// shore's, in their units.
constexpr Rect LIGHTHOUSE{749, 0, 174, 200};
constexpr Rect SHORT_LIGHTHOUSE{432, 26, 104, 113};

// The child tells the kinds of parasol apart by the colours of their wedges: nothing of the lighthouse out at
// sea is in a colour that a wedge takes, on either screen.
TEST(TileMasterTutorial, ItsLighthouseIsInNoColourOfAParasol) {
    inTutorialAtEachHeight(
        "TileMaster", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const bool tall = height >= TALL_HEIGHT;
            const Image* shore =
                sceneryNamed(driver, tutorial, tall ? "tutorial_shore" : "tutorial_shore_short");
            ASSERT_NE(shore, nullptr);
            const Rect lighthouse = tall ? LIGHTHOUSE : SHORT_LIGHTHOUSE;
            const std::vector<Color>& wedges = PlayGround2::COLORS_LIST;
            std::vector<int> alike(wedges.size());
            for (double y = lighthouse.y + 1; y < lighthouse.bottom(); y += 2) {
                for (double x = lighthouse.x + 1; x < lighthouse.right(); x += 2) {
                    const Shade shade = shadeAt(shore->texture(), {x, y});
                    if (shade.alpha < 0.9) continue;
                    for (std::size_t i = 0; i < wedges.size(); ++i)
                        alike[i] += colourDistance(shade.color, wedges[i]) < SAME_COLOUR;
                }
            }
            for (std::size_t i = 0; i < wedges.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << wedges[i];
        });
}

// Before the parasols rise, the first scene shows a whale and a manta ray out in the open sea and a school of
// fish between them, and on a wide screen a sailing boat and leaping dolphins below them, behind the demo and
// taking no touch, clear of the arrow, the quit icon and the play button's place, and in no colour that a
// wedge takes. The pile comes to rest there and the play button stands there later on, so from the second
// scene's start, before any parasol shows, and on through the last scene, they are gone.
TEST(TileMasterTutorial, ItsOpenSeaIsInNoColourOfAParasolAndGoneBeforeTheyRise) {
    const auto showing = [](const Image* sea) {
        return sea != nullptr && sea->visible() && sea->alpha() > 0;
    };
    inEachTutorialScene(
        "TileMaster", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const char* name = height < TALL_HEIGHT ? "tutorial_open_sea" : "tutorial_open_sea_tall";
            const Image* sea = sceneryNamed(driver, tutorial, name);
            if (scene == 1) {
                ASSERT_TRUE(showing(sea));
                expectBare(*sea, tutorialControls(tutorial));
                const std::vector<int> alike =
                    pointsNear(sea->texture(), PlayGround2::COLORS_LIST, SAME_COLOUR);
                for (std::size_t i = 0; i < alike.size(); ++i) {
                    EXPECT_EQ(alike[i], 0) << std::hex << PlayGround2::COLORS_LIST[i];
                }
                return;
            }
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            for (int frame = 0; frame < 120; ++frame) {
                EXPECT_FALSE(showing(sceneryNamed(driver, tutorial, name))) << "at frame " << frame;
                driver.step();
            }
            int shown = 0;
            for (const auto& parasol : demo.playground().parasols()) shown += parasol->showing() ? 1 : 0;
            EXPECT_GT(shown, 0) << "the parasols have risen by now";
        });
}

}  // namespace
}  // namespace velko::tilemaster
