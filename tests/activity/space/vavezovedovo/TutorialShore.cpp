#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/space/vavezovedovo/Game.h"
#include "activity/space/vavezovedovo/Level.h"
#include "engine/Random.h"

namespace velko::vavezovedovo {
namespace {

/// Layouts of the tutorial's level dealt to find every place that its island may take.
constexpr int LAYOUTS = 200;
/// How high above the sea's top edge the far coast may rise behind the islands' columns.
constexpr double COAST_BAND = 100;

/// The cannon's islet, body and barrel, each with the reach of a turn about its own middle, as the barrel
/// turns over the body.
std::vector<Bare> cannonsReach(Driver& driver, const Node& cannon) {
    std::vector<Bare> reach;
    for (const Image* part :
         drawingsOf(driver.findAll<Image>(), {"island", "cannon_body", "cannon_barrel"})) {
        if (!cannon.contains(*part)) continue;
        const Rect box = part->stageBounds();
        const Point middle{box.x + box.width / 2, box.y + box.height / 2};
        const double radius = std::hypot(part->width(), part->height()) / 2;
        reach.push_back({"the cannon", {middle.x - radius, middle.y - radius, 2 * radius, 2 * radius}});
    }
    return reach;
}

// The tutorial's lighthouse on the far shore with the kite flown from it stand in front of the drifting
// clouds, and the aeroplane with its pennants and gulls and the airship fly behind them; all of them lie
// behind the level's islands and everything that flies, and take no touch. In every scene they leave bare the
// whole column above any place where the tutorial's island may stand, up which its balloon rises, the cannon
// with the reach of its barrel however it is turned, and the tutorial's controls. Only the far coast may lie
// behind those columns, low along the horizon, where a rising balloon passes in front of it and hides
// nothing.
TEST(VavezoVedovoTutorialShore, KeepsLeftOfEveryIslandsColumnAndClearOfTheCannon) {
    inEachTutorialScene<Game>(
        "VavezoVedovo", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const std::vector<const Image*> shore = drawingsOf(
                driver.findAll<Image>(), {"tutorial_lighthouse", "tutorial_kite", "tutorial_high_sky",
                                          "tutorial_airship", "tutorial_far_coast"});
            ASSERT_EQ(shore.size(), height < TALL_HEIGHT ? 4U : 5U)
                << "the lighthouse, its kite, the high sky, the far coast and, on the taller screen, the "
                   "airship";

            std::vector<Bare> bare = tutorialControls(tutorial);
            const Node& cannon = demo.playground().cannon();
            std::ranges::move(cannonsReach(driver, cannon), std::back_inserter(bare));
            ASSERT_EQ(std::ranges::count(bare, std::string("the cannon"), &Bare::what), 3);

            // The tutorial's level, as the data file gives it: one castaway on a low island.
            const Level first{.targets = 1, .elevation = 0};
            const double half = std::max(texture("island").width(), texture("rescue_balloon").width()) / 2;
            Random random(11);
            double leftmost = stageRect().width;
            for (int layout = 0; layout < LAYOUTS; ++layout) {
                for (const Island& island : layIslands(first, random))
                    leftmost = std::min(leftmost, island.x - half);
            }
            std::vector<Bare> bareOfCoast = bare;
            bare.push_back(
                {"the columns of the island's places", {leftmost, 0, stageRect().width - leftmost, height}});
            bareOfCoast.push_back(
                {"the columns of the island's places above the horizon",
                 {leftmost, 0, stageRect().width - leftmost, height - WAVE_HEIGHT - COAST_BAND}});

            const PlayGround& field = demo.playground();
            const std::vector<const Image*> clouds =
                drawingsOf(driver.findAll<Image>(), {"cloud_big", "cloud_long", "cloud_small", "cloud_wide"});
            ASSERT_FALSE(clouds.empty());
            // What lies in front: the level's islands, where a scene shows them, and the cannon.
            std::vector<const Node*> front{&cannon};
            for (const Image* island : drawingsOf(driver.findAll<Image>(), {"island"})) {
                if (field.contains(*island) && !cannon.contains(*island)) front.push_back(island);
            }
            for (const Image* picture : shore) {
                EXPECT_FALSE(picture->takesTouches());
                const bool near = picture->texture() != texture("tutorial_high_sky") &&
                                  picture->texture() != texture("tutorial_airship");
                for (const Image* cloud : clouds) {
                    if (!demo.contains(*cloud)) continue;
                    if (near) {
                        EXPECT_GT(layerIn(field, *picture), layerIn(field, *cloud))
                            << "in front of the clouds";
                    } else {
                        EXPECT_LT(layerIn(field, *picture), layerIn(field, *cloud)) << "behind the clouds";
                    }
                }
                for (const Node* piece : front) EXPECT_LT(layerIn(field, *picture), layerIn(field, *piece));
            }
            for (const Image* picture : shore)
                expectBare(*picture,
                           picture->texture() == texture("tutorial_far_coast") ? bareOfCoast : bare);
        });
}

// Until the demo's first shot, in the first scene alone, a rainbow arches over the open sky where a balloon
// rises later on: behind the clouds and everything of play, taking no touch, clear of the cannon with the
// reach of its barrel, of the island and its castaway that the scene shows and of the tutorial's controls.
// From the second scene's start, before the cannon can fire, it is gone.
TEST(VavezoVedovoTutorialShore, ItsRainbowArchesInTheFirstSceneAloneClearOfTheIslandAndTheCannon) {
    const auto showing = [](const Image* rainbow) {
        return rainbow != nullptr && rainbow->visible() && rainbow->alpha() > 0;
    };
    inEachTutorialScene<Game>(
        "VavezoVedovo", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene, double) {
            const std::vector<const Image*> rainbows =
                drawingsOf(driver.findAll<Image>(), {"tutorial_rainbow"});
            const Image* rainbow = rainbows.empty() ? nullptr : rainbows.front();
            if (scene > 1) {
                EXPECT_FALSE(showing(rainbow)) << "in scene " << scene;
                return;
            }
            ASSERT_TRUE(showing(rainbow));
            EXPECT_FALSE(rainbow->takesTouches());
            const PlayGround& field = demo.playground();
            std::vector<Bare> bare = tutorialControls(tutorial);
            const Node& cannon = field.cannon();
            std::ranges::move(cannonsReach(driver, cannon), std::back_inserter(bare));
            std::vector<const Node*> front{&cannon};
            for (const Image* island : drawingsOf(driver.findAll<Image>(), {"island"})) {
                if (!field.contains(*island) || cannon.contains(*island)) continue;
                front.push_back(island);
                // The castaway stands on its island, up to 200 high.
                const Rect box = island->stageBounds();
                bare.push_back(
                    {"an island and its castaway", {box.x, box.y - 200, box.width, box.height + 200}});
            }
            ASSERT_GT(front.size(), 1U) << "the scene shows the level's island";
            for (const Image* cloud : drawingsOf(driver.findAll<Image>(),
                                                 {"cloud_big", "cloud_long", "cloud_small", "cloud_wide"})) {
                if (demo.contains(*cloud)) {
                    EXPECT_LT(layerIn(field, *rainbow), layerIn(field, *cloud));
                }
            }
            for (const Node* piece : front) EXPECT_LT(layerIn(field, *rainbow), layerIn(field, *piece));
            expectBare(*rainbow, bare);
        });
}

// The airship flies in the sky where the ball flies and the balloon rises from the second scene on: it wears
// none of the rescue balloon's own colours, the yellow to orange of its envelope, the red of its stripes and
// the orange of its basket's rim, so that it is never taken for a balloon.
TEST(VavezoVedovoTutorialShore, ItsAirshipWearsNoneOfTheBalloonsColours) {
    Driver driver({.game = "VavezoVedovo"});
    constexpr std::array<Color, 5> BALLOON{0xFFF3A0, 0xFFC93C, 0xF29B12, 0xEF5350, 0xFF6D2E};
    const std::vector<int> alike = pointsNear(texture("tutorial_airship"), BALLOON, 25);
    for (std::size_t n = 0; n < alike.size(); ++n)
        EXPECT_EQ(alike[n], 0) << "points of the airship like the balloon's colour " << n;
}

}  // namespace
}  // namespace velko::vavezovedovo
