#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/space/zuruzuduvazudiv/Board.h"
#include "activity/space/zuruzuduvazudiv/Game.h"
#include "activity/space/zuruzuduvazudiv/Level.h"

namespace velko::zuruzuduvazudiv {
namespace {

constexpr Size PIGGY{64, 64};

// The lowland under the cliff, its lips and near cliffs on the short screen as on the tall one, lies behind
// the board and takes no touch; in every scene of the tutorial it leaves bare each ledge and drawing zone of
// every level, where the piggy stands, rolls and lands, the Run and Retry buttons above the water and the
// tutorial's controls.
TEST(ZuruzUduvazudivTutorialLowland, KeepsBelowEveryLevelsLedgesAndZonesAndClearOfTheControls) {
    inEachTutorialScene<Game>(
        "ZuruzUduvazudiv", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const std::vector<const Image*> lowland =
                drawingsOf(driver.findAll<Image>(), {height < 960 ? "lowland_lips" : "lowland"});
            ASSERT_EQ(lowland.size(), 1U);
            EXPECT_FALSE(lowland.front()->takesTouches());
            EXPECT_LT(layerIn(demo, *lowland.front()), layerIn(demo, demo.piggy()));

            std::vector<Bare> bare = tutorialControls(tutorial);
            const double water = height - Board::TILE_SIZE;
            for (const Button* button : {&demo.runButton(), &demo.retryButton()}) {
                const Rect box = button->stageBounds();
                if (box.y < water) bare.push_back({"a button", {box.x, box.y, box.width, water - box.y}});
            }
            const int rows = Board::rowsFor(height);
            int number = 0;
            for (const Level& level : Level::readAll(dataXML(), rows)) {
                ++number;
                const Board board(level, rows, PIGGY);
                for (const Rect& zone : board.zones())
                    bare.push_back({"a drawing zone of level " + std::to_string(number), zone});
                for (const Cell cell : board.grid().cells()) {
                    // The cliff's walls down both edges stand over the lowland's ends.
                    if (cell.col == 0 || cell.col == Board::COLS - 1 || !board.grid()[cell]) continue;
                    bare.push_back({"a ledge of level " + std::to_string(number), Board::rectOf(cell)});
                }
                bare.push_back({"home on level " + std::to_string(number), Board::rectOf(board.homeCell())});
                bare.push_back(
                    {"the piggy on level " + std::to_string(number), Board::rectOf(board.piggyCell())});
            }
            expectBare(lowland, bare);
        });
}

}  // namespace
}  // namespace velko::zuruzuduvazudiv
