#include <tuple>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/bunnyhop/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::bunnyhop {
namespace {

// The far shore of ours stands behind the logs on the tutorial's paper, its sky and its lake, and takes no
// touch; on a tall screen clouds of ours drift high in that sky. The lily pads and ripples on the lake leave
// bare the places where the two hop buttons come in the later scenes.
TEST(BunnyHopTutorial, ItsShoreLeavesTheHopButtonsPlacesBare) {
    inTutorialAtEachHeight("BunnyHop", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Image* shore = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (tutorial.contains(*image) && !demo.contains(*image) &&
                image->texture() == texture(height < 960 ? "shore" : "shore_tall"))
                shore = image;
        }
        ASSERT_NE(shore, nullptr);
        EXPECT_FALSE(shore->takesTouches());
        EXPECT_LT(layerIn(tutorial, *shore), layerIn(tutorial, tutorial.gameContainer()));
        for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                 {"the one-column button", demo.hopButton(1).stageBounds()},
                 {"the two-column button", demo.hopButton(2).stageBounds()},
             }) {
            EXPECT_EQ(inkOver(*shore, box.inflated(8)), 0) << what;
        }
    });
}

// The far range lies in haze behind the bank, and nothing of it shows on the lake: below the sandy rim no
// line across the lake lies under a faint veil of the shore for more than a quarter of its width, as a band
// of hills would; the lake's own life (lilies, reeds, ripples) is only here and there.
TEST(BunnyHopTutorial, TheLakeBelowTheShoreLiesUnderNoHaze) {
    /// The most of a line across the lake that the shore may veil faintly.
    static constexpr double MOST_OF_A_LINE = 0.25;
    inTutorialAtEachHeight("BunnyHop", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const Image* shore = sceneryNamed(driver, tutorial, height < 960 ? "shore" : "shore_tall");
        ASSERT_NE(shore, nullptr);
        // The rim's foot, in the shore's own picture (660 tall, or 864 with the tall one's sky above it).
        const double picture = height < 960 ? 660 : 864;
        const double rim = (height < 960 ? 338 : 542) / picture;
        const Rect bounds = shore->stageBounds();
        double worst = 0;
        double worstAt = 0;
        for (double y = bounds.y + bounds.height * rim + 2; y < height; y += 4) {
            int veiled = 0;
            int points = 0;
            for (double x = 2; x < stageRect().width; x += 4, ++points) {
                const double alpha = alphaOnStage(*shore, {x, y});
                veiled += alpha > 0.2 && alpha < 0.5;
            }
            const double share = static_cast<double>(veiled) / points;
            if (share > worst) std::tie(worst, worstAt) = std::pair{share, y};
        }
        EXPECT_LT(worst, MOST_OF_A_LINE) << "the line at y " << worstAt;
    });
}

}  // namespace
}  // namespace velko::bunnyhop
