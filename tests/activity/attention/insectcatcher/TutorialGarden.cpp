#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/attention/insectcatcher/Cage.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::insectcatcher {
namespace {

// The garden of ours stands on the foot of the tutorial's teal paper, behind the demo, where the insects and
// the bird fly over it; in every scene it leaves the sample's plate and the three cages bare.
TEST(InsectCatcherTutorial, ItsGardenLiesBehindTheDemoAndClearOfThePlateAndTheCages) {
    for (const int scene : {1, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "InsectCatcher", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const Node& demo = tutorial.demo();
                const Image* garden = nullptr;
                std::vector<Rect> pieces;
                for (const Image* image : driver.findAll<Image>()) {
                    if (tutorial.contains(*image) && image->texture() == texture("tutorial_garden"))
                        garden = image;
                    if (demo.contains(*image) && image->texture() == texture("board"))
                        pieces.push_back(image->stageBounds());
                }
                ASSERT_NE(garden, nullptr);
                EXPECT_LT(layerIn(tutorial, *garden), layerIn(tutorial, tutorial.gameContainer()));
                for (const Cage* cage : driver.findAll<Cage>()) {
                    if (demo.contains(*cage)) pieces.push_back(cage->stageBounds());
                }
                ASSERT_EQ(pieces.size(), 4U);
                for (const Rect& piece : pieces)
                    EXPECT_EQ(inkOver(*garden, piece), 0) << piece.x << ", " << piece.y;
            });
    }
}

}  // namespace
}  // namespace velko::insectcatcher
