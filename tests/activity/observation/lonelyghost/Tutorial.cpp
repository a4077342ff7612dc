#include <algorithm>

#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/lonelyghost/Game.h"

namespace velko::lonelyghost {
namespace {

/// How far below its place a ghost bobs, on the demo's scale.
constexpr double BOB = 20 * 0.9;

// The lanterns, the bat and its moon, the pumpkins and the candles in the tutorial's corners, and the fence
// along the foot of a tall screen, take no touch and keep out of the ghosts' four columns, down which every
// ghost falls to its place, bobs, shows its tick or cross and spins away, and clear of the Next arrow, the
// Play button and the quit icon, in every scene.
TEST(LonelyGhostTutorial, TheCornerThingsKeepOutOfTheGhostsColumnsAndOffTheControls) {
    inEachTutorialScene<Game>(
        "LonelyGhost", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            driver.wait(2s);
            std::vector<const Image*> corners;
            for (const char* name :
                 {"tutorial_lantern", "tutorial_bat", "tutorial_pumpkins", "tutorial_candles"}) {
                const Image* picture = sceneryNamed(driver, tutorial, name);
                EXPECT_NE(picture, nullptr) << name;
                if (picture != nullptr) corners.push_back(picture);
            }
            // Only a tall screen leaves the strip below the ghosts' rows where the fence runs.
            const Image* fence = sceneryNamed(driver, tutorial, "tutorial_fence");
            EXPECT_EQ(fence != nullptr, height >= TALL_HEIGHT);
            if (fence != nullptr) corners.push_back(fence);
            std::vector<Bare> bare = tutorialControls(tutorial);
            // The lantern's cord hangs from the band's lower edge, which the quit icon reaches down to.
            const std::vector<Bare> quit{bare.back()};
            bare.pop_back();
            expectBare(corners, quit);
            ASSERT_EQ(demo.ghosts().size(), 8u);
            for (const Ptr<Ghost>& ghost : demo.ghosts()) {
                const Rect tile = ghost->stageBounds();
                bare.push_back(
                    {"a ghost's column", Rect::between({tile.x, 0}, {tile.right(), tile.bottom() + BOB})});
            }
            expectBare(corners, bare, 6);
        });
}

}  // namespace
}  // namespace velko::lonelyghost
