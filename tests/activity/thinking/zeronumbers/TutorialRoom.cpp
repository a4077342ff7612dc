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
    inEachTutorialScene<Game>(
        "ZeroNumbers", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* room =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_room" : "tutorial_room_tall");
            ASSERT_NE(room, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the mat", demo.mat().stageBounds()});
            bare.push_back({"the board", demo.playground().stageBounds()});
            bare.push_back({"the replay button", demo.replayButton().stageBounds()});
            expectBare(*room, bare, ROOM);
        });
}

}  // namespace
}  // namespace velko::zeronumbers
