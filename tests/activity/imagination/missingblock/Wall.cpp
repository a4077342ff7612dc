#include <algorithm>
#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Shape.h"

namespace velko::missingblock {
namespace {

// The playroom's wall under the blue tint is a wallpaper in near whites: nothing drawn on it shows through
// the tint as a faint thing, a toy or a shelf that the child could look for among the photo's squares.
TEST(MissingBlockWall, ThePaperIsAPlainWallpaper) {
    const Driver driver({.game = "MissingBlock"});
    int darker = 0;
    forEachSolidPixel(texture("paper"), 200,
                      [&](const std::array<int, 3>& rgb) { darker += std::ranges::min(rgb) < 0xE0; });
    EXPECT_EQ(darker, 0);
}

// The candidates' mat is laid out as the first squares are dealt onto it: the first scene, where only the
// photo shows, has no empty mat beside it; from the deal on it lies under the squares.
TEST(MissingBlockWall, TheMatComesWithTheFirstSquares) {
    inEachTutorialScene("MissingBlock", {1, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int scene, double) {
                            std::vector<const Shape*> mats;
                            for (const Shape* shape : driver.findAll<Shape>()) {
                                if (tutorial.demo().contains(*shape)) mats.push_back(shape);
                            }
                            ASSERT_EQ(mats.size(), 1U);
                            EXPECT_EQ(mats.front()->alpha(), scene == 1 ? 0 : 1);
                        });
}

}  // namespace
}  // namespace velko::missingblock
