#include "activity/composition/rovaridad2/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/TitleWall.h"

namespace velko::rovaridad2 {
namespace {

class Rovaridad2Test : public GameFixture<Game> {
protected:
    Rovaridad2Test() : GameFixture({.game = "Rovaridad2"}) {
        player->startPlay();
        driver.waitUntil([this] { return board().takesTouches() && !board().isBusy(); });
    }

    CascadeBoard& board() const { return game.board(); }
    Point spotOf(Cell cell) const { return board().toStage(board().centerOf(cell)); }
    /// A touch on a neighbour keeps the selection, so touch the corners until one moves it.
    void select(Cell cell) {
        for (const Cell corner : {Cell{0, 0}, Cell{COLS - 1, 5}, Cell{0, 5}, Cell{COLS - 1, 0}}) {
            if (board().selected() == cell) return;
            driver.tap(spotOf(corner));
            driver.tap(spotOf(cell));
        }
        ASSERT_EQ(board().selected(), cell);
    }
};

TEST_F(Rovaridad2Test, FiveKindsOfCookieOnAsManyRowsAsFitBelowTheBar) {
    EXPECT_EQ(board().grid().rows(), 6);
    EXPECT_EQ(board().grid().cols(), COLS);
    EXPECT_EQ(board().grid().kinds(), MAX_JEWELS);
    EXPECT_GE(cookies().pictures.size(), MAX_JEWELS);
}

TEST_F(Rovaridad2Test, ATouchSelectsAndASwipePushesTheSelectedCookieEvenFromANeighbour) {
    const LineGrid before = board().grid();
    // A plain touch only selects; a push off the board keeps the selection.
    driver.tap(spotOf({4, 0}));
    EXPECT_EQ(board().selected(), (Cell{4, 0}));
    driver.swipe(spotOf({4, 0}), Direction::up);
    EXPECT_EQ(board().selected(), (Cell{4, 0}));
    EXPECT_TRUE(board().takesTouches());
    EXPECT_FALSE(board().isBusy());
    EXPECT_EQ(board().grid().at({4, 0}), before.at({4, 0}));

    // A swipe that starts on a neighbour of the selected cookie moves the selected one.
    const std::optional<LineSwap> swap = bestSwap(board().grid());
    ASSERT_TRUE(swap);
    const Cell moved = swap->from;
    const Cell target = moved.neighbor(swap->direction);
    Cell neighbor = moved.neighbor(opposite(swap->direction));
    if (!board().grid().contains(neighbor)) neighbor = moved.neighbor(turned(swap->direction, 1));
    if (!board().grid().contains(neighbor)) neighbor = moved.neighbor(turned(swap->direction, 3));
    const int movedKind = board().grid().at(moved);
    const int targetKind = board().grid().at(target);
    select(moved);
    driver.swipe(spotOf(neighbor), swap->direction);
    EXPECT_EQ(board().selected(), std::nullopt);
    EXPECT_TRUE(board().isBusy());
    EXPECT_EQ(board().grid().at(target), movedKind);
    EXPECT_EQ(board().grid().at(moved), targetKind);
    driver.waitUntil([this] { return activity.score() > 0; });
}

TEST_F(Rovaridad2Test, ARefusedPushReopensTheBoardAtOnce) {
    const LineGrid before = board().grid();
    Cell from{};
    while (before.wouldLine(from, from.neighbor(Direction::right))) ++from.row;
    driver.swipe(spotOf(from), Direction::right);
    EXPECT_TRUE(board().takesTouches());
    EXPECT_EQ(board().selected(), std::nullopt);
    for (int col = 0; col < COLS; ++col)
        EXPECT_EQ(board().grid().at({col, from.row}), before.at({col, from.row}));
    driver.wait(2s);
    EXPECT_EQ(activity.score(), 0);
}

// The title lays a wall of every sweet in turn, unscaled, fourteen columns of 96 from the top-left corner
// over the top half of the screen, the last reaching past the right edge, at either height.
TEST(Rovaridad2Title, SweetsOfEveryKindFillFourteenColumnsOverTheTopHalf) {
    inTitleAtEachHeight("Rovaridad2", [&](Driver& driver, double height) {
        expectTitleWall(driver, cookies().pictures, TILE_SIZE, height);
    });
}

}  // namespace
}  // namespace velko::rovaridad2
