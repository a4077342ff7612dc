#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/direvedevid/Game.h"
#include "engine/ui/Button.h"

namespace velko::direvedevid {
namespace {

// The tutorial's field lies on the dark earth of its paper. The farm round it (fence, barn, lane and the
// animals) is our own: behind the demo, taking no touch, with no veggie among it, and in every scene laying
// no ink on any cell of the field, where the veggies drop and walk, nor on the arrow, the play button or the
// quit icon.
TEST(DirevEdevidTutorial, TheFarmKeepsOffTheFieldAndTheButtons) {
    constexpr double ROOM = 4;
    inEachTutorialScene<Game>(
        "DirevEdevid", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            const std::vector<const Image*> farm = drawingsOf(
                images,
                {"tutorial_farmyard", "tutorial_farmyard_short", "tutorial_farm_side", "tutorial_farm_lane"});
            ASSERT_EQ(farm.size(), 2U);
            for (const Image* picture : farm) {
                EXPECT_FALSE(picture->takesTouches());
                const Node& beside = *demo.parent();
                if (beside.contains(*picture))
                    EXPECT_LT(layerIn(beside, *picture), layerIn(beside, demo));
                else
                    EXPECT_LT(layerIn(tutorial, *picture), layerIn(tutorial, demo));
            }
            EXPECT_TRUE(drawingsOf(images, {"farm_side", "farm_lane", "bg"}).empty());
            std::vector<Bare> clear{
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
                {"the quit icon", QUIT_ICON},
            };
            std::vector<Image*> inField = images;
            std::erase_if(inField,
                          [&demo](const Image* image) { return !demo.playground().contains(*image); });
            for (const Image* cell : drawingsOf(inField, {"tex_tile", "tex_target"}))
                clear.push_back({"a cell", cell->stageBounds()});
            ASSERT_GT(clear.size(), 30U);
            expectBare(farm, clear, ROOM);
        });
}

}  // namespace
}  // namespace velko::direvedevid
