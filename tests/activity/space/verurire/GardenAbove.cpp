#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::verurire {
namespace {

// The garden round the tutorial's board lies beneath the demo and takes no touch; in every scene none of its
// ink lies on the board's plots, where the flowers stand and the trails are drawn, nor where the arrow that
// leads on or the play button stand, at either height.
TEST(VerurireGardenAbove, TheGardenLeavesTheBoardTheArrowAndThePlayButtonClear) {
    inEachTutorialScene(
        "Verurire", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const Image* garden = sceneryNamed(driver, tutorial, "garden_above");
            ASSERT_NE(garden, nullptr);
            std::vector<Bare> bare{{"the Next arrow", tutorial.nextArrow().stageBounds()},
                                   {"the Play button", tutorial.playButton().stageBounds()}};
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.demo().contains(*image) && image->texture() == texture("tile_ground"))
                    bare.push_back({"a plot", image->stageBounds()});
            }
            ASSERT_GT(bare.size(), 2u);
            expectBare(*garden, bare);
        });
}

}  // namespace
}  // namespace velko::verurire
