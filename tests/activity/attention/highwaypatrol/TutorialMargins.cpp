#include <string_view>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::highwaypatrol {
namespace {

/// The demo's scale on the screen, and the width of the frame round it.
constexpr double DEMO_SCALE = 0.75;
constexpr double FRAME_WIDTH = 10;

// The framed demo stands on the tutorial's burnt paper with a mesa and a plant of ours in each margin, behind
// it; in every scene they keep to the margins, so that nothing of ours lies on the road, its items, the truck
// or the monitor, nor on the frame.
TEST(HighwayPatrolTutorial, ItsMesasAndPlantsKeepToTheMarginsBesideTheFramedDemo) {
    for (const int scene : {1, 4}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "HighwayPatrol", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const Node& demo = tutorial.demo();
                const Point middle = stageCenter();
                const Rect framed =
                    Rect::between(middle * (1 - DEMO_SCALE), middle * (1 + DEMO_SCALE)).inflated(FRAME_WIDTH);
                int mesas = 0;
                int plants = 0;
                for (const Image* image : driver.findAll<Image>()) {
                    if (!tutorial.gameContainer().contains(*image) || demo.contains(*image)) continue;
                    EXPECT_EQ(layerIn(tutorial.gameContainer(), *image), 0);
                    const bool mesa = image->texture() == texture("tutorial_mesa");
                    mesas += mesa;
                    plants += !mesa;
                    EXPECT_EQ(inkOver(*image, framed), 0) << image->stageBounds().x;
                }
                EXPECT_EQ(mesas, 2);
                EXPECT_EQ(plants, 2);
            });
    }
}

}  // namespace
}  // namespace velko::highwaypatrol
