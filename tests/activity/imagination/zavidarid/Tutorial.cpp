#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/zavidarid/Game.h"
#include "engine/ui/Button.h"

namespace velko::zavidarid {
namespace {

// The desert of our own stands in the lower corners of the tutorial's orange sky, with camels on the ridge
// right of the cup, and its sun, clouds and an eagle in the top corners, behind the demo, taking no touch. In
// every scene they lay no ink where the water falls from any place the first level lets the faucet stand, nor
// where its cup may stand or just above its mouth, nor on the Retry button, the arrow, the play button or the
// quit icon.
TEST(ZaviDaridTutorial, TheDesertKeepsClearOfTheWatersWayTheCupAndTheButtons) {
    constexpr double ROOM = 8;
    constexpr double SPREAD = 40;  // how far the water spreads beside the reservoir as it falls
    // How high above the rim of the cup, wherever it stands, nothing of ours stands, so that nothing seems to
    // stand on its mouth, where the water must go in.
    constexpr double OVER_THE_MOUTH = 96;
    inEachTutorialScene<Game>(
        "ZaviDarid", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const std::vector<const Image*> desert = drawingsOf(
                driver.findAll<Image>(), {"tutorial_desert", "tutorial_desert_tall", "tutorial_desert_sky"});
            ASSERT_EQ(desert.size(), 2U);
            for (const Image* picture : desert) {
                EXPECT_FALSE(picture->takesTouches());
                EXPECT_LT(layerIn(tutorial, *picture), layerIn(tutorial, demo));
            }
            const Level& first = demo.levels().front();
            const double height = stageRect().height;
            const Texture cup = texture("smiling_cup");
            const double faucetLeft = demo.onStage({static_cast<double>(first.faucet.left), 0}).x;
            const double faucetRight = demo.onStage({static_cast<double>(first.faucet.right), 0}).x;
            const double cupLeft = demo.onStage({static_cast<double>(first.cup.left), 0}).x;
            const double cupRight = demo.onStage({static_cast<double>(first.cup.right), 0}).x;
            const std::vector<Bare> clear{
                {"the water's way",
                 Rect{faucetLeft - SPREAD, 0, faucetRight - faucetLeft + 2 * SPREAD, height}},
                {"the cup's places", Rect{cupLeft - cup.width() / 2, height - cup.height(),
                                          cupRight - cupLeft + cup.width(), cup.height()}},
                {"over the cup's mouth",
                 Rect{cupLeft - cup.width() / 2, height - cup.height() - OVER_THE_MOUTH,
                      cupRight - cupLeft + cup.width(), OVER_THE_MOUTH - ROOM}},
                {"the Retry button", demo.retryButton().stageBounds()},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
                {"the quit icon", QUIT_ICON},
            };
            expectBare(desert, clear, ROOM);
        });
}

}  // namespace
}  // namespace velko::zavidarid
