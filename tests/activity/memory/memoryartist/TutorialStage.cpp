#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/memoryartist/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::memoryartist {
namespace {

/// Where the prompt stands over the drums' half: its box, which "Follow the same steps" fills nearly across.
constexpr Rect PROMPT{640, 100, 640, 100};
/// Where a drum's beam rises from, in the drum's own units: its head, from the middle of which it grows up.
constexpr double HEAD_X = 49;
constexpr double HEAD_WIDTH = 94;
constexpr double BEAM_FOOT = 25.5;

// The drums' stage of ours, which the tutorial's demo lays under its veil, takes no touch and leaves bare the
// tutorial's controls, the prompt and the column above each drum's head where its beam rises, at each height.
TEST(MemoryArtistTutorial, ItsStageLeavesTheControlsThePromptAndTheBeamsBare) {
    inEachTutorialScene<Game>(
        "MemoryArtist", {1, 2},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&demo](const Image* image) { return !demo.contains(*image); });
            const std::vector<const Image*> stage = drawingsOf(images, {"demo_stage", "demo_stage_short"});
            ASSERT_EQ(stage.size(), 1U);
            EXPECT_FALSE(stage.front()->takesTouches());
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the prompt", PROMPT});
            for (int i = 0; i < NO_DRUMS; ++i) {
                const Rect drum = demo.drum(i).stageBounds();
                const double foot = drum.y + BEAM_FOOT;
                bare.push_back(
                    {"the beam of drum " + std::to_string(i), {drum.x + HEAD_X, 0, HEAD_WIDTH, foot}});
            }
            expectBare(*stage.front(), bare);
        });
}

// The sky of ours behind the goat's tower, which the same demo lays, leaves the quit icon and the Play button
// bare at each height.
TEST(MemoryArtistTutorial, ItsSkyLeavesTheQuitIconAndThePlayButtonBare) {
    inEachTutorialScene<Game>(
        "MemoryArtist", {1, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&demo](const Image* image) { return !demo.contains(*image); });
            const std::vector<const Image*> sky = drawingsOf(images, {"demo_sky"});
            ASSERT_EQ(sky.size(), 1U);
            EXPECT_FALSE(sky.front()->takesTouches());
            expectBare(*sky.front(), tutorialControls(tutorial));
        });
}

}  // namespace
}  // namespace velko::memoryartist
