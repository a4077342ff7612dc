#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/zeronumbers/Game.h"

namespace velko::zeronumbers {
namespace {

// The foot of the tutorial's room stands on the bottom edge of its paper, behind the demo, and takes no
// touch. It lays no ink on the mat that the numbers are swept over, nor on the replay button, nor on the
// arrow, the play button or the quit icon, in the first scene or while the player sweeps.
TEST(ZeroNumbersTutorial, TheRoomsFootKeepsClearOfTheMatAndTheButtons) {
    constexpr double ROOM = 8;
    expectTheSceneryBare<Game>(
        "ZeroNumbers", {1, 2, 3}, {.low = "tutorial_room", .tall = "tutorial_room_tall"},
        [](Driver&, const Image&, const Game& demo, double) {
            return std::vector<Bare>{{"the mat", demo.mat().stageBounds()},
                                     {"the board", demo.playground().stageBounds()},
                                     {"the replay button", demo.replayButton().stageBounds()}};
        },
        ROOM);
}

}  // namespace
}  // namespace velko::zeronumbers
