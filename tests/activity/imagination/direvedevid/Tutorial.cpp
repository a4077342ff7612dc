#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/direvedevid/Game.h"
#include "engine/ui/Button.h"

namespace velko::direvedevid {
namespace {

/// The farm's two pictures among the tutorial's `images`.
std::vector<const Image*> farmOf(const std::vector<Image*>& images) {
    return drawingsOf(
        images, {"tutorial_farmyard", "tutorial_farmyard_short", "tutorial_farm_side", "tutorial_farm_lane"});
}

/// The pictures that the tutorial holds.
std::vector<Image*> picturesOf(Driver& driver, const BaseInstruction& tutorial) {
    std::vector<Image*> images = driver.findAll<Image>();
    std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
    return images;
}

// The tutorial's field lies on the dark earth of its paper. The farm round it (the lane, fence and barn, the
// grass verge and the duck pond, and the animals) is our own: behind the demo, taking no touch, with no
// veggie among it, and in every scene laying no ink on any cell of the field, where the veggies drop and
// walk, nor on the arrow, the play button or the quit icon.
TEST(DirevEdevidTutorial, TheFarmKeepsOffTheFieldAndTheButtons) {
    constexpr double ROOM = 4;
    inEachTutorialScene<Game>(
        "DirevEdevid", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const std::vector<Image*> images = picturesOf(driver, tutorial);
            const std::vector<const Image*> farm = farmOf(images);
            ASSERT_EQ(farm.size(), 2U);
            for (const Image* picture : farm) {
                EXPECT_FALSE(picture->takesTouches());
                EXPECT_TRUE(liesBehindTheDemo(tutorial, *picture));
            }
            EXPECT_TRUE(drawingsOf(images, {"farm_side", "farm_lane", "bg"}).empty());
            std::vector<Bare> clear = tutorialControls(tutorial);
            std::vector<Image*> inField = images;
            std::erase_if(inField,
                          [&demo](const Image* image) { return !demo.playground().contains(*image); });
            for (const Image* cell : drawingsOf(inField, {"tex_tile", "tex_target"}))
                clear.push_back({"a cell", cell->stageBounds()});
            ASSERT_GT(clear.size(), 30U);
            expectBare(farm, clear, ROOM);
        });
}

// The farm's grass verge is a thin sward over the paper, drawn under a quarter strength so that the earth
// shows through it. Where the farm's pictures together lay a quarter to a half of their strength over the
// paper, they veil it; that may hold no more than a fifth of the screen.
TEST(DirevEdevidTutorial, TheFarmVeilsNoMoreThanAFifthOfThePaper) {
    inTutorialAtEachHeight("DirevEdevid", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        constexpr double MOST_VEILED = 0.2;
        const std::vector<const Image*> farm = farmOf(picturesOf(driver, tutorial));
        ASSERT_EQ(farm.size(), 2U);
        int points = 0;
        int veiled = 0;
        for (double y = 4; y < stageRect().height; y += 8) {
            for (double x = 4; x < stageRect().width; x += 8) {
                double clear = 1;
                for (const Image* picture : farm) clear *= 1 - alphaOnStage(*picture, Point{x, y});
                const double strength = 1 - clear;
                ++points;
                veiled += strength >= 0.25 && strength < 0.5;
            }
        }
        EXPECT_LE(static_cast<double>(veiled) / points, MOST_VEILED);
    });
}

}  // namespace
}  // namespace velko::direvedevid
