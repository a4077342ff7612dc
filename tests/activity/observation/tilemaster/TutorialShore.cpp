#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/tilemaster/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::tilemaster {
namespace {

// The tutorial's paper is the sea and the shore of ours runs along its foot, behind the demo and taking no
// touch. It leaves bare every place where a parasol comes to rest: the whole pile of the first level, once it
// has risen and settled in scene 2, and what is left of it in scene 3; and the buttons: the arrow that leads
// on from scene 2 and the play button of scene 3.
TEST(TileMasterTutorial, ItsShoreLiesBehindTheDemoAndBelowEveryPlaceWhereAParasolRests) {
    inEachTutorialScene(
        "TileMaster", {2, 3}, [&](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Texture shore = texture(height < TALL_HEIGHT ? "tutorial_shore_short" : "tutorial_shore");
            const Image* picture = nullptr;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == shore) picture = image;
            }
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->touchable());
            EXPECT_LT(layerIn(tutorial, *picture), layerIn(tutorial, tutorial.gameContainer()));

            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const auto& parasols = demo.playground().parasols();
            std::vector<Point> last;
            const auto settled = [&] {
                std::vector<Point> now;
                for (const auto& parasol : parasols) {
                    if (parasol->showing()) now.push_back(parasol->stageBounds().origin());
                }
                const bool still = !now.empty() && now == last;
                last = now;
                return still;
            };
            driver.waitUntil(settled);
            int resting = 0;
            for (const auto& parasol : parasols) {
                if (!parasol->showing()) continue;
                ++resting;
                const Rect box = parasol->stageBounds();
                EXPECT_LT(box.bottom(), height) << "a parasol stays below the screen";
                EXPECT_EQ(inkOver(*picture, box), 0) << box.x << ", " << box.y;
            }
            EXPECT_EQ(resting, scene == 2 ? 18 : 9);
            const Button& button = scene == 2 ? tutorial.nextArrow() : tutorial.playButton();
            EXPECT_EQ(inkOver(*picture, button.stageBounds()), 0)
                << "under the button at " << button.stageBounds().x << ", " << button.stageBounds().y;
        });
}

}  // namespace
}  // namespace velko::tilemaster
