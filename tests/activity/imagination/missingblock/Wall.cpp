#include <algorithm>
#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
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

// Just below the candidates' mat the wall's window has its curtains drawn: a view of sky and hills through
// its panes would look like more squares of a photo, beside the ones to choose from, whose sky is the same.
TEST(MissingBlockWall, ItsWindowShowsNoSkyBesideTheCandidates) {
    const Driver driver({.game = "MissingBlock"});
    // Where each wall hangs its window, in its own units.
    const std::array<std::pair<const char*, Rect>, 2> windows{
        {{"tutorial_wall", {680, 532, 530, 218}}, {"tutorial_shelf", {690, 398, 510, 210}}}};
    for (const auto& [wall, window] : windows) {
        int sky = 0;
        forEachSolidPixel(texture(wall).sub(window), 200, [&](const std::array<int, 3>& rgb) {
            sky += rgb[2] >= 0xE8 && rgb[1] >= 0xB0 && rgb[2] - rgb[0] >= 0x32;
        });
        EXPECT_EQ(sky, 0) << wall;
    }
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

// The wall's lamp, mirror, fern, plaque and window and the short screen's shelf of ornaments leave bare the
// candidates' mat and the way its squares come in along it from the right edge, and the tutorial's controls.
TEST(MissingBlockWall, ItsThingsKeepOffTheCandidatesWayAndTheControls) {
    inEachTutorialScene(
        "MissingBlock", {2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Image* wall =
                sceneryNamed(driver, tutorial, height < TALL_HEIGHT ? "tutorial_shelf" : "tutorial_wall");
            ASSERT_NE(wall, nullptr);
            const Shape* mat = nullptr;
            for (const Shape* shape : driver.findAll<Shape>()) {
                if (tutorial.demo().contains(*shape)) mat = shape;
            }
            ASSERT_NE(mat, nullptr);
            Rect way = mat->stageBounds();
            way.width = stageRect().width - way.x;
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the candidates' mat and their way in from the right edge", way});
            expectBare(*wall, bare, 6);
        });
}

}  // namespace
}  // namespace velko::missingblock
