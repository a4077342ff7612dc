#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/memory/railroadtycoon/Game.h"
#include "engine/ui/Button.h"

namespace velko::railroadtycoon {
namespace {

// The tutorial's wood, a picture of its own on the paper that takes no touch, stands beside the board, below
// it and, where the screen is tall, on boughs in the margins above, in every scene: none of its ink lies on
// the board, where the train, the station, the rocks and the track all lie, nor on the arrow.
TEST(RailroadTycoonTutorial, TheWoodStandsClearOfTheBoardInEveryScene) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "RailroadTycoon", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                const Texture wanted = texture(height < 960 ? "tutorial_wood_short" : "tutorial_wood");
                const Image* wood = nullptr;
                for (const Image* image : driver.findAll<Image>()) {
                    if (tutorial.contains(*image) && image->texture() == wanted) wood = image;
                }
                ASSERT_NE(wood, nullptr);
                EXPECT_FALSE(wood->takesTouches());
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                EXPECT_EQ(inkOver(*wood, demo.playground().stageBounds()), 0) << "the board";
                EXPECT_EQ(inkOver(*wood, tutorial.nextArrow().stageBounds()), 0) << "the Next arrow";
            });
    }
}

}  // namespace
}  // namespace velko::railroadtycoon
