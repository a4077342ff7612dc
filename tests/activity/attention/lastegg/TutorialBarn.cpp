#include <algorithm>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/lastegg/Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::lastegg {
namespace {

/// The points of the coop's own pictures, every 4 units, where the barn's ink shows over them: a coop hangs
/// aslant, so that its box holds much that is not the coop.
int inkOnCoop(const Image& barn, const CoopLane& coop, Driver& driver) {
    std::vector<const Image*> drawn;
    for (const Image* image : driver.findAll<Image>()) {
        if (coop.contains(*image) && image->showing()) drawn.push_back(image);
    }
    const Rect box = coop.stageBounds();
    int inked = 0;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4) {
            const Point at{x, y};
            const bool onCoop = std::ranges::any_of(
                drawn, [at](const Image* image) { return alphaOnStage(*image, at) > 0.5; });
            inked += onCoop && alphaOnStage(barn, at) > 0.05;
        }
    }
    return inked;
}

/// As wide as a broken egg, which lies on the ground under where the egg left its ramp.
constexpr double FALL_WIDTH = 112;

// The henhouse's things of ours stand in the lower corners of the tutorial's paper, behind the demo and
// taking no touch. They leave bare the four coops, and, at each coop the fox is sent to, the fox on his
// ladder and the column from his basket to the ground, down which that coop's eggs fall and where they break.
TEST(LastEggTutorial, ItsBarnLiesBehindTheDemoAndClearOfTheCoopsTheFoxAndTheWayTheEggsFall) {
    inTutorialAtEachHeight("LastEgg", 2, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const Image* barn =
            pictureIn(driver, tutorial, height < TALL_HEIGHT ? "tutorial_barn" : "tutorial_barn_tall");
        ASSERT_NE(barn, nullptr);
        EXPECT_FALSE(barn->touchable());
        EXPECT_LT(layerIn(tutorial, *barn), layerIn(tutorial, tutorial.gameContainer()));

        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const HungryFox* fox = nullptr;
        for (const HungryFox* each : driver.findAll<HungryFox>()) {
            if (demo.contains(*each)) fox = each;
        }
        ASSERT_NE(fox, nullptr);
        EXPECT_EQ(inkOver(*barn, tutorial.nextArrow().stageBounds()), 0);
        ASSERT_EQ(demo.lanes().size(), 4U);
        for (const auto& lane : demo.lanes()) {
            EXPECT_EQ(inkOnCoop(*barn, *lane, driver), 0) << "a coop at " << lane->x();
            const Image* ramp = pictureIn(driver, *lane, "coop_back");
            ASSERT_NE(ramp, nullptr);
            driver.tap(*ramp);
            ASSERT_EQ(&demo.foxLane(), lane.get());
            const Rect ladder = fox->stageBounds();
            const Point basket = fox->toSpace(engine().stage());
            const Rect fall{basket.x - FALL_WIDTH / 2, basket.y, FALL_WIDTH, height - basket.y};
            EXPECT_EQ(inkOver(*barn, ladder), 0) << "the fox at " << ladder.x << ", " << ladder.y;
            EXPECT_EQ(inkOver(*barn, fall), 0) << "the eggs' fall at " << fall.x;
        }
    });
}

/// Where the paper's own boards are plain, below the farm and above any of its knots: the wall that each
/// column of the paper from the farm's foot down must match.
constexpr double PLAIN_BOARDS = 280;
/// The foot of the farm outside, drawn under the band in the dark tones of the boards.
constexpr double FARM_FOOT = 252;
/// Below this the paper shows its boards' knots and rail, which no coop lies over.
constexpr double COOPS_FOOT = 300;
/// The lightest grey of the boards and the farm's night sky, before the tint; the print of the game's hens,
/// eggs, chicks, basket and fox is in near-whites.
constexpr int LIGHTEST_BACKGROUND = 0xA8;

// The title's print of the coop lies on the paper under the tutorial's message band: below the band, where
// the demo's hens sit, its eggs roll and its fox holds up his basket, the paper holds nothing of the game's
// pieces, so that no second hen, egg, chick or basket shows beside the demo's own. There only the farm
// outside, in the boards' dark tones, and then the plain wall of boards lie.
TEST(LastEggTutorial, ItsPaperPrintsNothingOfTheGamesPiecesBelowTheMessageBand) {
    inTutorialAtEachHeight("LastEgg", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const std::optional<Rect> band = messageBand(driver, tutorial);
        ASSERT_TRUE(band.has_value());
        const Texture& paper = texture("paper");
        int light = 0;
        int printed = 0;
        for (double y = band->bottom() + 2; y < height; y += 4) {
            for (double x = 2; x < stageRect().width; x += 6) {
                const Shade at = shadeAt(paper, {x, y});
                const auto grey = static_cast<int>(
                    std::max({at.color >> 16 & 0xFFU, at.color >> 8 & 0xFFU, at.color & 0xFFU}));
                if (grey > LIGHTEST_BACKGROUND && light++ == 0)
                    ADD_FAILURE() << "a light print at " << x << ", " << y;
                if (y < FARM_FOOT || y >= COOPS_FOOT || (y > PLAIN_BOARDS - 4 && y < PLAIN_BOARDS + 4))
                    continue;
                const Shade wall = shadeAt(paper, {x, PLAIN_BOARDS});
                if (colourDistance(at.color, wall.color) > 4 && printed++ == 0)
                    ADD_FAILURE() << "print on the boards at " << x << ", " << y;
            }
        }
        EXPECT_EQ(light, 0);
        EXPECT_EQ(printed, 0);
    });
}

}  // namespace
}  // namespace velko::lastegg
