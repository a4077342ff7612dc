#include <vector>

#include "activity/DashboardBoxes.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/wordsearch/Game.h"
#include "app/view/base/BaseDashBoard.h"
#include "drive/Driver.h"

namespace velko::wordsearch {
namespace {

// On a tall screen the play's room, a shelf on the wall above the board and the desk below it, lies behind
// the play and takes no touch, and leaves bare the board of letters, every word card, the dashboard's boxes
// and the back control. A short screen leaves no room for it, and shows none.
TEST(WordSearchPlay, ItsRoomLeavesTheBoardTheWordsAndTheDashboardBare) {
    inPlayAtEachHeight<Game>("WordSearch", [](Driver& driver, Game& game, double height) {
        const std::vector<const Image*> room =
            drawingsOf(driver.findAll<Image>(), {"room_shelf", "room_desk"});
        if (height < TALL_HEIGHT) {
            EXPECT_TRUE(room.empty());
            return;
        }
        ASSERT_EQ(room.size(), 2U);
        for (const Image* picture : room) {
            EXPECT_FALSE(picture->takesTouches());
            EXPECT_FALSE(game.contains(*picture));
        }
        std::vector<Bare> bare{{"the board", game.board().stageBounds()},
                               {"the back control", BaseDashBoard::backControlBox()}};
        ASSERT_EQ(game.cards().size(), 7U);
        for (const auto& card : game.cards()) bare.push_back({"a word card", card->stageBounds()});
        addBare(bare, "a box of the dashboard", dashboardBoxes(driver));
        expectBare(room, bare, 4);
    });
}

}  // namespace
}  // namespace velko::wordsearch
