#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/thinking/wholiar/Game.h"

namespace velko::wholiar {
namespace {

// The tutorial's sea floor stands along the foot of its paper, behind the demo, and takes no touch. It lays
// no ink in any of the eight bubbles where an animal may be dealt, nor on the animals and tags of the first
// board, in the first scene or while the player picks the liars.
TEST(WhoLiarTutorial, TheSeaFloorKeepsClearOfEveryBubbleAndTag) {
    constexpr double ROOM = 4;
    for (const int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight("WhoLiar", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Texture wanted = texture("tutorial_seabed");
            const Image* seabed = nullptr;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == wanted) seabed = image;
            }
            ASSERT_NE(seabed, nullptr);
            EXPECT_FALSE(seabed->takesTouches());
            ASSERT_EQ(demo.bubbles().children().size(), Game::COLS * Game::ROWS);
            for (const auto& bubble : demo.bubbles().children()) {
                EXPECT_EQ(inkOver(*seabed, bubble->stageBounds().inflated(ROOM)), 0)
                    << "a bubble at " << bubble->stageBounds().x << ", " << bubble->stageBounds().y;
            }
            for (const auto& card : demo.cards()) {
                if (!card->showing()) continue;
                EXPECT_EQ(inkOver(*seabed, card->stageBounds().inflated(ROOM)), 0)
                    << "a card at " << card->stageBounds().x << ", " << card->stageBounds().y;
                EXPECT_EQ(inkOver(*seabed, card->tag().stageBounds().inflated(ROOM)), 0) << "its tag";
            }
        });
    }
}

}  // namespace
}  // namespace velko::wholiar
