#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/darozuvari/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/ui/Button.h"

namespace velko::darozuvari {
namespace {

// The tutorial's lawn is its tinted paper: the lawn in its own colours and its flowers are the play's alone.
// The tutorial's own trees, shrubs and flower beds lie behind the board and take no touch, and in every scene
// they lay no ink on the board's tray, the bug, the loose pieces in their places at the sides, the arrow that
// leads on, the play button or the quit icon.
TEST(DaroZuvAriTutorial, ItsGardenKeepsClearOfTheBoardAndTheLoosePieces) {
    constexpr double ROOM = 6;
    inEachTutorialScene<Game>(
        "DaroZuvAri", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene, double height) {
            const Image* garden = nullptr;
            std::vector<Bare> clear = tutorialControls(tutorial);
            clear.push_back({"the bug", demo.bug().stageBounds()});
            for (const Image* image : driver.findAll<Image>()) {
                if (!demo.contains(*image)) continue;
                EXPECT_FALSE(image->texture() == texture("lawn_sunlit") ||
                             image->texture() == texture("garden_things"))
                    << "the play's garden lies in the tutorial";
                if (image->texture() == texture(height < 960 ? "tutorial_garden_short" : "tutorial_garden"))
                    garden = image;
                if (image->texture() == texture("tray")) clear.push_back({"the tray", image->stageBounds()});
            }
            ASSERT_NE(garden, nullptr);
            EXPECT_FALSE(garden->takesTouches());
            EXPECT_LT(layerIn(demo, *garden), layerIn(demo, *demo.bug().parent()));
            ASSERT_EQ(clear.size(), 5U);
            int loose = 0;
            for (const auto& piece : demo.pieces()) {
                if (piece->parent() == nullptr || !piece->showing()) continue;
                ++loose;
                clear.push_back({"a loose piece", piece->stageBounds()});
            }
            if (scene == 2) {
                EXPECT_GT(loose, 0);
            }
            expectBare(*garden, clear, ROOM);
        });
}

}  // namespace
}  // namespace velko::darozuvari
