#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/growvelko/Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::growvelko {
namespace {

// The tutorial's sky is its indigo paper: the far hills of ours stand on its foot and a moon and a planet of
// ours hang high in it, both behind the cliffs and the saucer, and in every scene both leave the saucer's way
// bare, from where it rests to the message band.
TEST(GrowVelkoTutorial, ItsHillsAndMoonLieBehindTheDemoAndClearOfTheSaucersWayUp) {
    inEachTutorialScene<Game>(
        "GrowVelko", {1, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<const Image*> ours;
            for (const Image* image : driver.findAll<Image>()) {
                if (!tutorial.contains(*image) || demo.contains(*image)) continue;
                if (image->texture() == texture("tutorial_hills") ||
                    image->texture() == texture("tutorial_sky"))
                    ours.push_back(image);
            }
            ASSERT_EQ(ours.size(), 2U);
            const Rect saucer = demo.spaceship().stageBounds();
            const double top = demoArea(0).y;
            const Rect way{saucer.x, top, saucer.width, stageRect().height - top};
            for (const Image* picture : ours) {
                EXPECT_TRUE(liesBehindTheDemo(tutorial, *picture));
                EXPECT_EQ(inkOver(*picture, way), 0);
            }
        });
}

}  // namespace
}  // namespace velko::growvelko
