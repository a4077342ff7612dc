#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/space/veviradezar/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"

namespace velko::veviradezar {
namespace {

/// The layers that the tutorial has the player land before it goes on.
constexpr int TUTORIAL_LAYERS = 5;

// The bakery round the tutorial's demo lies beneath it and takes no touch, and none of its ink lies in the
// cake's way at either height: the dish, the five layers that slide in above it one after another from edge
// to edge of the demo, and the stack they land in, all stand on the paper of the wall, the counter beneath
// them.
TEST(VeviRadezarBakery, KeepsOutOfTheWayOfTheDishAndOfEveryLayerThatTheTutorialSlidesIn) {
    inTutorialAtEachHeight(
        "VeviRadezar", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* scenery =
                sceneryNamed(driver, tutorial, height < 960 ? "bakery_tutorial_short" : "bakery_tutorial");
            ASSERT_NE(scenery, nullptr);

            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            ASSERT_EQ(demo.landed(), 0);
            const double dish = demo.bottom().y();
            // The last layer to slide in stands a gap above the four landed before it.
            const double top = dish - Game::CAKE_HEIGHT * (TUTORIAL_LAYERS + 1) - Game::CAKE_GAP;
            const Point from = demo.toStage({0, top});
            const Point to = demo.toStage({stageRect().width, dish});
            const std::vector<Bare> bare{{"the cake's way", {from.x, from.y, to.x - from.x, to.y - from.y}}};
            expectBare(*scenery, bare);
        });
}

}  // namespace
}  // namespace velko::veviradezar
