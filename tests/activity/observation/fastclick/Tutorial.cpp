#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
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
        for (const char* name : {"dusk_garden", "dusk_stars"}) {
            if (const Image* picture = sceneryNamed(driver, tutorial, name)) evening.push_back(picture);
        }
        ASSERT_EQ(evening.size(), 2u);
        const Node& demo = tutorial.demo();
        std::vector<Bare> bare;
        for (int row = 0; row < Game::rows(); ++row) {
            for (int col = 0; col < Game::COLS; ++col) {
                const Point centre = demo.toStage(Game::cellCenter({col, row}));
                const double half = Circle::MAX_RAD * demo.scaleX();
                bare.push_back({"the flower of cell " + std::to_string(col) + ", " + std::to_string(row),
                                {centre.x - half, centre.y - half, 2 * half, 2 * half}});
            }
        }
        expectBare(evening, bare);
        const std::vector<Bare> buttons{{"the Next arrow", tutorial.nextArrow().stageBounds()},
                                        {"the Play button", tutorial.playButton().stageBounds()}};
        expectBare(evening, buttons, 8);
    });
}

}  // namespace
}  // namespace velko::fastclick
