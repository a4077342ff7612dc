#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/scratchsniff/Lineup.h"
#include "activity/memory/scratchsniff/PlayGround.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::scratchsniff {
namespace {

std::vector<const Image*> roomOf(Driver& driver, const BaseInstruction& tutorial) {
    std::vector<Image*> images = driver.findAll<Image>();
    std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
    return drawingsOf(images, {"tutorial_wall", "tutorial_wall_short"});
}

// The room of ours round the tutorial's paper lies behind the demo and takes no touch; in every scene it
// leaves bare the tutorial's controls, the two clue cards and the row of photo frames, which the bears rise
// into.
TEST(ScratchSniffTutorial, ItsRoomLiesBehindTheDemoAndClearOfTheControlsTheCluesAndThePhotos) {
    inEachTutorialScene(
        "ScratchSniff", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int scene, double) {
            const std::vector<const Image*> room = roomOf(driver, tutorial);
            ASSERT_EQ(room.size(), 1U);
            EXPECT_LT(layerIn(tutorial, *room.front()), layerIn(tutorial, tutorial.gameContainer()));
            EXPECT_FALSE(room.front()->touchable());
            expectBare(*room.front(), tutorialControls(tutorial));
            const Node& demo = tutorial.demo();
            int frames = 0;
            for (const PhotoFrame* frame : driver.findAll<PhotoFrame>()) {
                if (!demo.contains(*frame)) continue;
                ++frames;
                const Point corner = frame->toStage();
                const Rect box{corner.x, corner.y, PhotoFrame::FRAME_WIDTH, PhotoFrame::FRAME_HEIGHT};
                EXPECT_EQ(inkOver(room, box), 0) << box.x << ", " << box.y;
            }
            // The board is built when the clues are dealt; its photos hang from the second scene on.
            if (scene > 1) {
                EXPECT_EQ(frames, 4);
            }
            int clues = 0;
            for (const MemoryTarget* clue : driver.findAll<MemoryTarget>()) {
                if (!demo.contains(*clue) || !clue->showing()) continue;
                ++clues;
                EXPECT_EQ(inkOver(room, clue->stageBounds()), 0);
            }
            if (scene == 1) {
                EXPECT_EQ(clues, 2);
            }
        });
}

/// Closer to a bear's colour than this, the eye takes a colour of the room for it, by the order of `COLORS`.
/// Round the purple and the yellow that is a whole family of hues (a mauve is taken for the purple); the
/// peach lies among the wood and the lamplight of any room, the play's own too, so only its near twins count.
constexpr std::array<double, COLORS.size()> SAME_COLOUR{15, 30, 30};

// The child tells the bears apart by the colours of their parts: the room of ours holds none of them.
TEST(ScratchSniffTutorial, ItsRoomHoldsNoneOfTheBearsColours) {
    inTutorialAtEachHeight("ScratchSniff", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const std::vector<const Image*> room = roomOf(driver, tutorial);
        ASSERT_EQ(room.size(), 1U);
        const std::vector<int> alike = pointsNear(room.front()->texture(), COLORS, SAME_COLOUR);
        for (std::size_t i = 0; i < COLORS.size(); ++i) EXPECT_EQ(alike[i], 0) << i;
    });
}

}  // namespace
}  // namespace velko::scratchsniff
