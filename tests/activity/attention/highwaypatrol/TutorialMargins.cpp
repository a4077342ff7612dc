#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::highwaypatrol {
namespace {

/// The demo's scale on the screen.
constexpr double DEMO_SCALE = 0.75;
/// The share of the screen that the slim saguaros of the canyon hide: the only ink of ours at full strength.
constexpr double SAGUAROS = 0.025;

// The shrunk demo leaves the paper only narrow margins, and they stay the paper's: in every scene, whatever
// of ours lies beside the demo, behind it, covers no point of the screen at half strength or more but the
// saguaros' slim ink, so that the paper shows across all but a sliver of what the demo leaves of it.
TEST(HighwayPatrolTutorial, ItsMarginsBesideTheShrunkDemoShowThePaper) {
    inEachTutorialScene(
        "HighwayPatrol", {1, 2, 3, 4}, [](Driver&, const BaseInstruction& tutorial, int, double) {
            const Node& demo = tutorial.demo();
            EXPECT_DOUBLE_EQ(demo.scaleX(), DEMO_SCALE);
            std::vector<const Node*> ours;
            for (const auto& layer : tutorial.gameContainer().children()) {
                if (layer.get() == &demo) continue;
                EXPECT_LT(layerIn(tutorial.gameContainer(), *layer), layerIn(tutorial.gameContainer(), demo));
                EXPECT_FALSE(layer->takesTouches());
                ours.push_back(layer.get());
            }
            EXPECT_GE(groundShowing(ours), 1 - SAGUAROS);
        });
}

}  // namespace
}  // namespace velko::highwaypatrol
