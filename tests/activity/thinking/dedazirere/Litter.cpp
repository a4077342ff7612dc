#include <map>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::dedazirere {
namespace {

/// The colours that each make up a twentieth or more of the food's picture, to the nearest sixteenth of each
/// channel: the green the child looks for at the foot of the maze.
std::vector<Color> foodColours() {
    const Texture food = texture("food");
    std::map<Color, int> counts;
    int solid = 0;
    forEachSolidPixel(food, 230, [&](const std::array<int, 3>& rgb) {
        ++solid;
        ++counts[static_cast<Color>((rgb[0] & 0xF0) << 16 | (rgb[1] & 0xF0) << 8 | (rgb[2] & 0xF0))];
    });
    std::vector<Color> colours;
    for (const auto& [colour, count] : counts) {
        if (count * 20 >= solid) colours.push_back(colour | 0x080808);
    }
    return colours;
}

// The leaves fallen round the maze are of autumn's colours, none of the food's fresh green, so that the only
// green leaf in sight is the one the beetles race for, in play and in the tutorial. A stray point may come
// where two of the litter's colours blend at an edge; a leaf of that green would make dozens.
TEST(DedaziRereLitter, HoldsNoLeafOfTheFoodsGreen) {
    const Driver driver({.game = "DedaziRere"});
    const std::vector<Color> green = foodColours();
    ASSERT_FALSE(green.empty());
    const std::vector<int> alike = pointsNear(texture("forest_litter"), green, 8);
    for (std::size_t i = 0; i < green.size(); ++i)
        EXPECT_LT(alike[i], 5) << "points of the litter near the food's " << std::hex << green[i];
}

// In every scene of the tutorial nothing of the litter lies solid where the arrow on comes, at the middle of
// the right edge; its sunlight, faint across the whole floor, may.
TEST(DedaziRereLitter, LeavesTheNextArrowBare) {
    inEachTutorialScene(
        "DedaziRere", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const std::vector<const Image*> litter = picturesIn(driver, tutorial.demo(), "forest_litter");
            ASSERT_EQ(litter.size(), 1U);
            const Rect arrow = tutorialControls(tutorial).front().box;
            EXPECT_EQ(solidOver(litter, arrow), 0) << "at " << arrow.x << ", " << arrow.y;
        });
}

}  // namespace
}  // namespace velko::dedazirere
