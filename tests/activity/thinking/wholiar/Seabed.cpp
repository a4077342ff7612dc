#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/wholiar/Game.h"

namespace velko::wholiar {
namespace {

// The tutorial's sea floor stands along the foot of its paper, behind the demo, and takes no touch; a tall
// screen's adds jellyfish between the rows and a far reef. It lays no ink in any of the eight bubbles where
// an animal may be dealt, nor on the animals and tags of the first board, in the first scene or while the
// player picks the liars, nor under the Next arrow or the quit icon.
TEST(WhoLiarTutorial, TheSeaFloorKeepsClearOfEveryBubbleAndTag) {
    constexpr double ROOM = 4;
    inEachTutorialScene<Game>(
        "WhoLiar", {1, 2},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* seabed = sceneryNamed(
                driver, tutorial, height < TALL_HEIGHT ? "tutorial_seabed" : "tutorial_seabed_tall");
            ASSERT_NE(seabed, nullptr);
            ASSERT_EQ(demo.bubbles().children().size(), Game::COLS * Game::ROWS);
            std::vector<Bare> bare = tutorialControls(tutorial);
            for (const auto& bubble : demo.bubbles().children())
                bare.push_back({"a bubble", bubble->stageBounds()});
            for (const auto& card : demo.cards()) {
                if (!card->showing()) continue;
                bare.push_back({"a card", card->stageBounds()});
                bare.push_back({"its tag", card->tag().stageBounds()});
            }
            expectBare(*seabed, bare, ROOM);
        });
}

}  // namespace
}  // namespace velko::wholiar
