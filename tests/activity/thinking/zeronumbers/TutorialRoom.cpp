#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/thinking/zeronumbers/Game.h"

namespace velko::zeronumbers {
namespace {

// The foot of the tutorial's room stands on the bottom edge of its paper, behind the demo, and takes no
// touch. It lays no ink on the mat that the numbers are swept over, nor on the replay button, nor on the
// arrow, the play button or the quit icon, in the first scene or while the player sweeps.
TEST(ZeroNumbersTutorial, TheRoomsFootKeepsClearOfTheMatAndTheButtons) {
    constexpr double ROOM = 8;
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "ZeroNumbers", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                const Texture wanted = texture(height < 960 ? "tutorial_room" : "tutorial_room_tall");
                const Image* room = nullptr;
                for (const Image* image : driver.findAll<Image>()) {
                    if (tutorial.contains(*image) && image->texture() == wanted) room = image;
                }
                ASSERT_NE(room, nullptr);
                EXPECT_FALSE(room->takesTouches());
                EXPECT_LT(layerIn(tutorial, *room), layerIn(tutorial, demo));
                for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                         {"the mat", demo.mat().stageBounds()},
                         {"the board", demo.playground().stageBounds()},
                         {"the replay button", demo.replayButton().stageBounds()},
                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                         {"the Play button", tutorial.playButton().stageBounds()},
                         {"the quit icon", Rect{0, 0, 96, 96}},
                     }) {
                    EXPECT_EQ(inkOver(*room, box.inflated(ROOM)), 0) << what;
                }
            });
    }
}

}  // namespace
}  // namespace velko::zeronumbers
