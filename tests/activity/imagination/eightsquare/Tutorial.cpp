#include <array>
#include <string>
#include <utility>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/eightsquare/Game.h"
#include "engine/ui/Button.h"

namespace velko::eightsquare {
namespace {

// The tutorial's plot and plates lie on its sky-blue paper: the play's garden and crate are not in the demo.
// The moles' garden of our own stands along the foot, and the sun and clouds above the plates, behind the
// demo, taking no touch. In every scene they lay no ink on the plot and its frame, on the band in which any
// plate waits, reaching across to the plot, where plates are dragged, on the banner that says no plate fits,
// nor on the arrow, the play button or the quit icon.
TEST(EightSquareTutorial, TheGardenKeepsClearOfThePlotThePlatesAndTheButtons) {
    constexpr double ROOM = 8;
    constexpr double TOP = 64;
    constexpr double TALLEST_PLATE = 5 * PlayGround::TILE_SIZE;
    constexpr double BANNER_WIDTH = 640;
    inEachTutorialScene<Game>(
        "EightSquare", {1, 2, 3, 4},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            EXPECT_TRUE(drawingsOf(images, {"bg", "tray"}).empty());
            const std::vector<const Image*> garden =
                drawingsOf(images, {"tutorial_garden", "tutorial_garden_tall"});
            ASSERT_EQ(garden.size(), 1U);
            EXPECT_FALSE(garden.front()->takesTouches());
            EXPECT_LT(layerIn(tutorial, *garden.front()), layerIn(tutorial, demo));
            const double height = stageRect().height;
            const Rect plot = demo.playground().stageBounds();
            const double waiting = TOP + std::floor((height - TOP - TALLEST_PLATE) / 2);
            std::vector<Bare> clear{
                {"the plot", plot},
                {"the plates' way", Rect{0, waiting, plot.right(), TALLEST_PLATE}},
                {"the banner",
                 Rect{(stageRect().width - BANNER_WIDTH) / 2, height / 4, BANNER_WIDTH, height / 2}},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
                {"the quit icon", QUIT_ICON},
            };
            for (const auto& plate : demo.blocks()) {
                if (plate->showing()) clear.push_back({"a plate", plate->stageBounds()});
            }
            expectBare(garden, clear, ROOM);
        });
}

// The first scene has a farm of its own on the far hill, where the plates wait from the second scene on: it
// takes no touch, lies behind the demo, keeps clear of the plot and the buttons, holds no point in the turf's
// greens, and from the second scene's start it is gone.
TEST(EightSquareTutorial, TheFarmStandsInTheFirstSceneAloneClearOfThePlotAndTheButtons) {
    constexpr double ROOM = 8;
    constexpr double SAME_COLOUR = 20;
    constexpr std::array TURF{Color{0x62B83B}, Color{0x6FC545}, Color{0x3F8F2A}, Color{0xA6E37B}};
    const auto showing = [](const Image* farm) {
        return farm != nullptr && farm->visible() && farm->alpha() > 0;
    };
    inEachTutorialScene<Game>(
        "EightSquare", {1, 2, 3, 4},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene, double height) {
            const Image* farm = sceneryNamed(driver, tutorial,
                                             height < TALL_HEIGHT ? "tutorial_farm_short" : "tutorial_farm");
            if (scene > 1) {
                EXPECT_FALSE(showing(farm)) << "in scene " << scene;
                return;
            }
            ASSERT_TRUE(showing(farm));
            std::vector<Bare> clear = tutorialControls(tutorial);
            clear.push_back({"the plot", demo.playground().stageBounds()});
            expectBare(*farm, clear, ROOM);
            const std::vector<int> alike = pointsNear(farm->texture(), TURF, SAME_COLOUR);
            for (std::size_t i = 0; i < alike.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << TURF[i];
        });
}

// The garden's ground runs down to the foot of the screen at both heights: along the last rows the bank and
// the hedge stand solid from edge to edge, with no strip of the paper's sky showing under them.
TEST(EightSquareTutorial, TheGardensGroundReachesTheFootFromEdgeToEdge) {
    inEachTutorialScene<Game>(
        "EightSquare", {1},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game&, int, double height) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            const std::vector<const Image*> garden =
                drawingsOf(images, {"tutorial_garden", "tutorial_garden_tall"});
            ASSERT_EQ(garden.size(), 1U);
            int bare = 0;
            for (const double y : {height - 7, height - 3, height - 1}) {
                for (double x = 2; x < stageRect().width; x += 4)
                    bare += alphaOnStage(*garden.front(), {x, y}) < 0.9;
            }
            EXPECT_EQ(bare, 0) << "points of the foot where the garden's ground stops short at " << height;
        });
}

}  // namespace
}  // namespace velko::eightsquare
