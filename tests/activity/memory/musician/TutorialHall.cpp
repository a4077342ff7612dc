#include <cmath>
#include <span>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/musician/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::musician {
namespace {

/// How far the hall keeps off the Next arrow.
constexpr double ARROW_ROOM = 24;

// The tutorial's concert hall lies behind the demo and takes no touch. Its drapes, lamps, instruments and
// footlights stand round the floor that the conductor roams, behind him; it leaves bare the message band,
// the columns over the ceiling where the singers drop in and stand, the ceiling itself, the floor's tiles and
// the tutorial's controls, with room round the arrow, in every scene.
TEST(MusicianTutorial, ItsHallLeavesTheBandTheSingersColumnsAndTheCeilingBare) {
    inEachTutorialScene(
        "Musician", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Image* hall =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_hall" : "tutorial_hall_tall");
            ASSERT_NE(hall, nullptr);
            const PlayGround& stage = dynamic_cast<const Game&>(tutorial.demo()).playground();
            const double tile = PlayGround::TILE_SIZE;
            const double floor = (std::ceil(height / tile) - 2) * tile;
            const Rect columns{tile, 0, tile * (PlayGround::NO_SINGERS + 4), PlayGround::CEILING_Y};
            const Rect ceiling{0, PlayGround::CEILING_Y, 1280, tile};
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the message band", Rect{0, 0, 1280, tile}});
            bare.push_back({"the singers' columns", columns});
            bare.push_back({"the ceiling", ceiling});
            bare.push_back({"the floor's tiles", Rect{0, floor, 1280, height - floor}});
            expectBare(*hall, bare);
            // The right drape stands well off the Next arrow, so that none of it reads as part of the arrow.
            const Bare arrow{"the Next arrow", tutorial.nextArrow().stageBounds()};
            expectBare(*hall, std::span(&arrow, 1), ARROW_ROOM);
            if (scene != 2) return;
            // The places held bare are where the singers really stand, and the hall is the conductor's floor.
            driver.wait(2s);
            for (int kind = 0; kind < PlayGround::NO_SINGERS; ++kind) {
                const Rect singer = stage.singer(kind).stageBounds();
                EXPECT_TRUE(columns.contains(singer))
                    << "singer " << kind << " at " << singer.x << ", " << singer.y;
            }
            const Rect avatar = stage.avatar().stageBounds();
            EXPECT_GE(avatar.y, ceiling.bottom());
            // It reads as a hall at this height: curtains in the corner, drapes down both sides to the floor.
            EXPECT_GT(inkOver(*hall, Rect{0, tile, tile, tile}), 0) << "no curtain in the corner";
            EXPECT_GT(inkOver(*hall, Rect{0, floor - tile, 48, tile}), 0) << "no drape down the left side";
            EXPECT_GT(inkOver(*hall, Rect{1232, floor - tile, 48, tile}), 0)
                << "no drape down the right side";
        });
}

}  // namespace
}  // namespace velko::musician
