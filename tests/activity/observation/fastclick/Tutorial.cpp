#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/observation/fastclick/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::fastclick {
namespace {

// The garden along the tutorial's foot and the stars and moon below its band take no touch and leave clear
// every place where a flower of the demo may come up, at its largest, through all the scenes, and the Next
// arrow and the Play button.
TEST(FastClickTutorial, TheEveningLeavesEveryFlowersPlaceClear) {
    inTutorialAtEachHeight("FastClick", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        std::vector<const Image*> evening;
        for (const Image* image : driver.findAll<Image>()) {
            if (tutorial.contains(*image) &&
                (image->texture() == texture("dusk_garden") || image->texture() == texture("dusk_stars")))
                evening.push_back(image);
        }
        ASSERT_EQ(evening.size(), 2u);
        const Node& demo = tutorial.demo();
        for (const Image* garden : evening) {
            EXPECT_FALSE(garden->takesTouches());
            for (int row = 0; row < Game::rows(); ++row) {
                for (int col = 0; col < Game::COLS; ++col) {
                    const Point centre = demo.toStage(Game::cellCenter({col, row}));
                    const double half = Circle::MAX_RAD * demo.scaleX();
                    EXPECT_EQ(inkOver(*garden, {centre.x - half, centre.y - half, 2 * half, 2 * half}), 0)
                        << "the flower of cell " << col << ", " << row;
                }
            }
            EXPECT_EQ(inkOver(*garden, tutorial.nextArrow().stageBounds().inflated(8)), 0)
                << "the Next arrow";
            EXPECT_EQ(inkOver(*garden, tutorial.playButton().stageBounds().inflated(8)), 0)
                << "the Play button";
        }
    });
}

}  // namespace
}  // namespace velko::fastclick
