#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/railroadtycoon/Game.h"
#include "engine/ui/Button.h"

namespace velko::railroadtycoon {
namespace {

// The tutorial's wood, a picture of its own on the paper that takes no touch, stands beside the board, below
// it and, where the screen is tall, on boughs in the margins above, in every scene: none of its ink lies on
// the board, where the train, the station, the rocks and the track all lie, nor on the arrow.
TEST(RailroadTycoonTutorial, TheWoodStandsClearOfTheBoardInEveryScene) {
    inEachTutorialScene(
        "RailroadTycoon", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Image* wood =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_wood_short" : "tutorial_wood");
            ASSERT_NE(wood, nullptr);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const std::vector<Bare> bare{{"the board", demo.playground().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()}};
            expectBare(*wood, bare);
        });
}

}  // namespace
}  // namespace velko::railroadtycoon
