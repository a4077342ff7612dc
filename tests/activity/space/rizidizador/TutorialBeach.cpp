#include <algorithm>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/space/rizidizador/Game.h"

namespace velko::rizidizador {
namespace {

/// Below the line that the ball rolls on, the sand's face where our things may lie.
constexpr double SAND_ROOM = 8;
/// Above the highest starfish, the way that a kick at the goal takes.
constexpr double KICK_ROOM = 40;

// The things on the tutorial's sand and, on the tall screen, its gulls and kite lie under the pieces of the
// beach and take no touch; in every scene they leave bare the line the ball rolls on and all above it that
// the ball, the starfish and the goal take, the way from the ball to the goal, the sea beyond the sand and
// the tutorial's controls.
TEST(RizidIzadorTutorialBeach, KeepsBelowTheBallsLineAndClearOfTheKickAndTheControls) {
    inEachTutorialScene<Game>(
        "RizidIzador", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene, double height) {
            const std::vector<const Image*> sand = drawingsOf(driver.findAll<Image>(), {"tutorial_sand"});
            const std::vector<const Image*> sky = drawingsOf(driver.findAll<Image>(), {"tutorial_sky"});
            ASSERT_EQ(sand.size(), 1U);
            ASSERT_EQ(sky.size(), height >= 960 ? 1U : 0U) << "the sky shows where the screen is tall";

            const Point ground = demo.toStage({0, demo.groundY()});
            const Rect ball = demo.ball().stageBounds();
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the ball", ball});
            double highest = ground.y;
            for (const Image* starfish : drawingsOf(driver.findAll<Image>(), {"bubble"})) {
                if (!demo.contains(*starfish)) continue;
                bare.push_back({"a starfish", starfish->stageBounds()});
                highest = std::min(highest, starfish->stageBounds().y);
            }
            if (scene == 1) {
                ASSERT_EQ(bare.size(), 6U) << "the first beach has two starfish";
            }
            double goalRight = ball.right();
            for (const Image* goal : drawingsOf(driver.findAll<Image>(), {"goalpost", "goalpost2"})) {
                if (!demo.contains(*goal)) continue;
                bare.push_back({"the goal", goal->stageBounds()});
                goalRight = std::max(goalRight, goal->stageBounds().right());
            }
            ASSERT_EQ(std::ranges::count(bare, std::string("the goal"), &Bare::what), 1);

            std::vector<Bare> underSand = bare;
            underSand.push_back(
                {"the ball's line and all above it", {0, 0, stageRect().width, ground.y + SAND_ROOM}});
            double sandRight = 0;
            for (const auto& outline : demo.layout().ground) {
                for (const Point corner : outline) sandRight = std::max(sandRight, demo.toStage(corner).x);
            }
            for (const Image* picture : sand) {
                EXPECT_FALSE(picture->takesTouches());
                EXPECT_LT(layerIn(*picture->parent(), *picture), layerIn(*picture->parent(), demo.ball()));
                EXPECT_LE(picture->stageBounds().right(), sandRight) << "the sand ends there, over the sea";
            }
            expectBare(sand, underSand);

            if (sky.empty()) return;
            EXPECT_FALSE(sky.front()->takesTouches());
            EXPECT_LT(layerIn(demo, *sky.front()), layerIn(demo, demo.ball()));
            bare.push_back(
                {"the kick's way to the goal",
                 {ball.x, highest - KICK_ROOM, goalRight - ball.x, ground.y - highest + KICK_ROOM}});
            expectBare(sky, bare);
        });
}

// The child aims at the starfish: the tutorial's own beach holds nothing near the colour of any of them.
TEST(RizidIzadorTutorialBeach, HoldsNothingInAStarfishsColour) {
    Driver driver({.game = "RizidIzador"});
    std::vector<Color> starfish;
    for (const char* name : {"starfish_0", "starfish_1", "starfish_2", "starfish_3"})
        starfish.push_back(shadeAt(texture(name), {23.4, 27}).color);
    for (const char* name : {"tutorial_sand", "tutorial_sky"}) {
        const std::vector<int> alike = pointsNear(texture(name), starfish, 12);
        for (std::size_t k = 0; k < alike.size(); ++k)
            EXPECT_EQ(alike[k], 0) << "points of " << name << " near starfish_" << k;
    }
}

}  // namespace
}  // namespace velko::rizidizador
