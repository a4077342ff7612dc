#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/musician/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::musician {
namespace {

// The hall's curtains of ours hang in the top corners, behind the demo and taking no touch. They leave bare
// the inner columns above the ceiling, where the singers drop in and stand, the ceiling and all below it,
// where the conductor roams the whole floor and jumps, and the tutorial's controls, in every scene.
TEST(MusicianTutorial, ItsCurtainsHangInTheCornersTheSingersAndTheConductorLeave) {
    inEachTutorialScene(
        "Musician", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Image* drapes = sceneryNamed(driver, tutorial, "tutorial_drapes");
            ASSERT_NE(drapes, nullptr);
            const PlayGround& stage = dynamic_cast<const Game&>(tutorial.demo()).playground();
            const Rect columns{PlayGround::TILE_SIZE, 0, PlayGround::TILE_SIZE * (PlayGround::NO_SINGERS + 4),
                               PlayGround::CEILING_Y};
            const Rect hall{0, PlayGround::CEILING_Y, 1280, height - PlayGround::CEILING_Y};
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the singers' columns", columns});
            bare.push_back({"the ceiling and the conductor's floor", hall});
            expectBare(*drapes, bare);
            if (scene != 2) return;
            // The places held bare are where the singers and the conductor really stand.
            driver.wait(2s);
            for (int kind = 0; kind < PlayGround::NO_SINGERS; ++kind) {
                const Rect singer = stage.singer(kind).stageBounds();
                EXPECT_TRUE(columns.contains(singer))
                    << "singer " << kind << " at " << singer.x << ", " << singer.y;
            }
            EXPECT_TRUE(hall.contains(stage.avatar().stageBounds()));
            EXPECT_GT(inkOver(*drapes, Rect{0, 96, 96, 96}), 0) << "no curtain in the corner";
        });
}

}  // namespace
}  // namespace velko::musician
