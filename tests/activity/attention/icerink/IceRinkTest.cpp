/*
 * Tests the rink's rules on bare Rink objects, then the whole game through swipes and taps, and
 * last the layout of the title's ice. The fixture starts the play at once, so its tests begin on
 * the first level. Moves go through slide, which waits until the board takes touches, so that no
 * swipe falls into the slide before it.
 */
#include "activity/attention/icerink/Game.h"

#include "Puzzle.h"
#include "activity/GameFixture.h"
#include "activity/attention/icerink/Penguin.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::icerink {
namespace {

using enum Direction;
using testing::ElementsAre;

TEST(IceRinkRules, PenguinsPassOverHolesAndStopAtEachOtherAndAtTheEdge) {
    // Cells are written as [row, column] here but compared as {x, y}: [0,4] is Cell{4, 0}.
    Rink rink(R"({"perfect": 1, "rows": 1, "cols": 5, "walls": [], "floors": [[0,2], [0,3]],
                  "holes": [[0,1]], "penguins": [[0,0], [0,4]]})");
    EXPECT_FALSE(rink.step(0, left));
    while (rink.step(0, right)) continue;
    EXPECT_THAT(rink.penguins(), ElementsAre(Cell{3, 0}, Cell{4, 0}));
    // The first penguin has crossed the hole at x = 1 without stopping. Sent back to the edge, it
    // becomes the stop for the second, which slides from 4 to 1 and rests on the hole.
    EXPECT_FALSE(rink.isSolved());
    while (rink.step(0, left)) continue;
    while (rink.step(1, left)) continue;
    EXPECT_TRUE(rink.isSolved());
}

TEST(IceRinkRules, ACellOutsideTheGridIsRefused) {
    // Row 1 lies just past the end of a grid with a single row.
    EXPECT_THROW(Rink(R"({"perfect": 1, "rows": 1, "cols": 2, "walls": [], "floors": [], "holes": [[1,0]],
                          "penguins": []})"),
                 DataError);
}

class IceRinkTest : public GameFixture<Game> {
protected:
    /// The penguins of the first level.
    enum { UPPER, LOWER };

    IceRinkTest() : GameFixture({.game = "IceRink"}) { player->startPlay(); }

    void slide(int penguin, Direction direction) {
        driver.waitUntil([this] { return board.takesTouches(); });
        driver.swipe(board.penguin(penguin).stageBounds().center(), direction);
    }
    // Leaves the first rink one slide short of solved: the lower penguin still has to go up.
    void solveButForOneMove() {
        slide(UPPER, left);
        slide(UPPER, down);
        slide(LOWER, right);
    }

    const PlayGround& board = game.playground();
};

TEST_F(IceRinkTest, ABlockedSwipeIsAMoveButOneWithoutAPenguinIsNot) {
    slide(UPPER, up);
    driver.swipe(stageCenter(), left);
    solveButForOneMove();
    slide(LOWER, up);
    // Only the blocked swipe costs points: 95 instead of the 100 of a perfect level.
    driver.waitForText("+95", 2s);
    EXPECT_TRUE(driver.sees("LEVEL  2 / 5"));
}

TEST_F(IceRinkTest, ARetryCostsOnceAndEndsTheSlideAndTheSelection) {
    player->playUntil([this] { return activity.level() == 2; });
    driver.waitUntil([this] { return board.takesTouches(); });
    const Point retry = game.retryButton().stageBounds().center();
    slide(0, solve(board.rink())->front().direction);
    // The first press comes while the penguin still slides. The three together cost 20, not 60,
    // which leaves 80 of the first level's 100.
    for (int press = 0; press < 3; ++press) driver.tap(retry);
    EXPECT_EQ(activity.score(), 80);
    EXPECT_FALSE(board.takesTouches());

    driver.wait(1s);
    // This tap selects the penguin; if the selection outlived the retry, the swipe below could
    // count as a move.
    driver.tap(board.penguin(0));
    driver.tap(retry);
    driver.wait(1.1s);
    driver.swipe(board.toStage({48, 48}), right);
    // Minus the perfect count means that no move has been made since the retry.
    EXPECT_EQ(board.extraMoves(), -board.rink().perfect());
    EXPECT_EQ(std::ssize(*solve(board.rink())), board.rink().perfect());
}

TEST_F(IceRinkTest, ASlideThatEndsAfterTheTimeSolvesNothing) {
    solveButForOneMove();
    driver.waitForText("TIME  1", 240s);
    // Puts the last slide so close to the end that the time runs out before the penguin stops.
    driver.wait(0.6s);
    slide(LOWER, up);
    player->playToTheEnd();
    EXPECT_TRUE(board.rink().isSolved());
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(IceRinkTest, TheSecondsLeftAreAddedOnce) {
    player->playUntil([this] { return activity.score() >= 500; });
    // Has to be read before the seconds are paid out, as the clock then shows 0.
    const int seconds = activity.remainedTime();
    driver.waitForText("+" + std::to_string(seconds), 1.1s);
    EXPECT_TRUE(driver.sees("TIME  0"));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(500 + seconds));
}

// The title's strip of ice fills the top quarter row by row down to its lower edge, and nothing lies over it
// but the three holes of its bottom row and the penguin on its second cell.
TEST(IceRinkTitle, OnlyTheHolesAndThePenguinLieOnTheStripOfIce) {
    inTitleAtEachHeight("IceRink", [&](Driver& driver, double height) {
        const auto& pieces = driver.find<BaseTitle>()->picture().children();
        ASSERT_FALSE(pieces.empty());
        const auto* ice = dynamic_cast<const Image*>(pieces.front().get());
        ASSERT_NE(ice, nullptr);
        EXPECT_EQ(ice->texture(), texture("ground_ice"));
        // Rounded up to whole rows, the strip may begin above the screen's top edge, while its
        // lower edge stays at a quarter of the height.
        const double rows = std::ceil(height / 4 / TILE_SIZE);
        const Rect strip = ice->stageBounds();
        EXPECT_DOUBLE_EQ(strip.x, 0);
        EXPECT_DOUBLE_EQ(strip.width, 1280);
        EXPECT_DOUBLE_EQ(strip.height, rows * TILE_SIZE);
        EXPECT_DOUBLE_EQ(strip.bottom(), height / 4);
        int holes = 0;
        int penguins = 0;
        for (auto piece = std::next(pieces.begin()); piece != pieces.end(); ++piece) {
            if (const auto* penguin = dynamic_cast<const Penguin*>(piece->get())) {
                ++penguins;
                EXPECT_DOUBLE_EQ(penguin->stageBounds().x, TILE_SIZE);
                // The penguin stands in the bottom row but is taller than a tile: its bounds begin
                // 52 above that row.
                EXPECT_DOUBLE_EQ(penguin->stageBounds().y, height / 4 - TILE_SIZE - 52);
                continue;
            }
            const auto* image = dynamic_cast<const Image*>(piece->get());
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->texture(), texture("ground_hole"));
            EXPECT_DOUBLE_EQ(image->stageBounds().y, height / 4 - TILE_SIZE);
            const double column = image->stageBounds().x / TILE_SIZE;
            // Columns count from 0 and the penguin has column 1, so every hole lies to its right.
            EXPECT_GE(column, 2);
            EXPECT_LE(column, 11);
            ++holes;
        }
        EXPECT_EQ(holes, 3);
        EXPECT_EQ(penguins, 1);
    });
}

}  // namespace
}  // namespace velko::icerink
