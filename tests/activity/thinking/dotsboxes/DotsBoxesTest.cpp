/*
 * Checks DotsBoxes from its rules up to its screens. The first tests call PlayGround::linkAt and
 * Board directly, with no game running: a touch becomes a link, a dot with a direction, and
 * drawing the link may close boxes for a side. The fixture's tests then play through the driver,
 * and wait for the player's turn before tapping. The last one measures the title's field cell by
 * cell.
 */
#include <set>
#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"

namespace velko::dotsboxes {
namespace {

TEST(DotsBoxesBoard, ATouchNamesTheLinkOfTheCellEdgeNearestToIt) {
    struct Case {
        Point point;
        Cell from;
        Direction direction;
    };
    // With cells of 128, {300, 140} lies in column 2, row 1, 44 from the left edge and 12 from the
    // top, so the link goes up. {-10, 64} must round down to column -1, not towards zero; it lies
    // 10 from that cell's right edge.
    for (const auto& [point, from, direction] : std::vector<Case>{{{64, 10}, {0, 0}, Direction::up},
                                                                  {{120, 64}, {0, 0}, Direction::right},
                                                                  {{64, 120}, {0, 0}, Direction::down},
                                                                  {{10, 64}, {0, 0}, Direction::left},
                                                                  {{300, 140}, {2, 1}, Direction::up},
                                                                  {{-10, 64}, {-1, 0}, Direction::right}}) {
        const Link link = PlayGround::linkAt(point);
        EXPECT_EQ(link.from, from) << point.x << " " << point.y;
        EXPECT_EQ(link.direction, direction) << point.x << " " << point.y;
    }
    const Board board(3, 3);
    // linkAt names a link even where no dot lies at its other end; contains() is what turns it
    // down. Up from {0, 0} leaves the board, right from it does not.
    EXPECT_FALSE(board.contains(PlayGround::linkAt({64, 10})));
    EXPECT_TRUE(board.contains(PlayGround::linkAt({120, 64})));
}

TEST(DotsBoxesBoard, AFourthSideTakesTheBoxAndALinkCanTakeTwo) {
    Board board(3, 3);
    // The middle column of links, then the boxes' other sides but the link between the upper two boxes.
    EXPECT_TRUE(board.draw({{0, 0}, Direction::right}, Side::player).empty());
    // A box is named by its top-left dot. Box {0, 0} gets its top, left and bottom, box {1, 0} its
    // top, bottom and right, so both lack just the link between dots {1, 0} and {1, 1}.
    board.draw({{0, 0}, Direction::down}, Side::ai);
    board.draw({{0, 1}, Direction::right}, Side::player);
    board.draw({{1, 0}, Direction::right}, Side::ai);
    board.draw({{1, 1}, Direction::right}, Side::ai);
    board.draw({{2, 0}, Direction::down}, Side::player);
    EXPECT_EQ(board.sidesOf({0, 0}), 3);
    EXPECT_EQ(board.sidesOf({1, 0}), 3);
    // The link between them closes both, the left one first for the player.
    const auto taken = board.draw({{1, 0}, Direction::down}, Side::player);
    ASSERT_EQ(taken.size(), 2U);
    EXPECT_EQ(taken[0], (Cell{0, 0}));
    EXPECT_EQ(taken[1], (Cell{1, 0}));
    // Both boxes go to the side that drew the closing link, though the computer drew three of the
    // links round them.
    EXPECT_EQ(board.boxesOf(Side::player), 2);
}

TEST(DotsBoxesBoard, TheComputerTakesWhatItCanElseTouchesTheEmptiestBox) {
    Board board(3, 3);
    // On an empty board every link counts one: it takes the last of them.
    const auto first = board.aiChoice();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->from, (Cell{2, 2}));
    EXPECT_EQ(first->direction, Direction::left);
    // These are the top, left and right of box {0, 0}. Its bottom, from {0, 1} to {1, 1}, is now
    // the one link that closes a box, so the choice must be that one.
    board.draw({{0, 0}, Direction::right}, Side::player);
    board.draw({{0, 0}, Direction::down}, Side::player);
    board.draw({{1, 0}, Direction::down}, Side::player);
    const auto take = board.aiChoice();
    ASSERT_TRUE(take);
    EXPECT_EQ(board.boxesClosedBy(*take, Side::ai).size(), 1U);
}

class DotsBoxesTest : public GameFixture<Game> {
protected:
    DotsBoxesTest() : GameFixture({.game = "DotsBoxes"}) {
        player->startPlay();
        waitForTheTurn();
    }

    // Asks for both conditions, since a tap counts only when the board takes touches and the turn
    // is the player's.
    void waitForTheTurn() {
        driver.waitUntil(
            [this] { return game.playground().takesTouches() && game.playground().isPlayersTurn(); });
    }
    void tap(const Link& link) { driver.tap(Player::tapPoint(game.playground(), link)); }
};

TEST_F(DotsBoxesTest, ADrawnLinkOrATouchOffTheGridKeepsThePlayersTurn) {
    tap({{0, 0}, Direction::right});
    // Waits for the thinking to start before waiting for it to end; otherwise the second wait
    // could pass at once, before the computer's turn had begun.
    driver.waitUntil([this] { return game.isThinking(); });
    driver.waitUntil([this] { return !game.isThinking(); }, 2s);
    waitForTheTurn();
    // The same link again, and the upper triangle of a top-row dot: the player keeps the turn.
    tap({{0, 0}, Direction::right});
    // This point names the link up from {0, 0}, which the board does not contain. It is given in
    // the playground's own units, hence toStage.
    driver.tap(game.playground().toStage({64, 8}));
    // Leaves time for a turn wrongly passed on to show itself.
    driver.wait(1s);
    EXPECT_TRUE(game.playground().isPlayersTurn());
    EXPECT_TRUE(game.playground().takesTouches());
}

TEST_F(DotsBoxesTest, ThreeBoardsEndThePlayAndAWinBringsTheLargerFieldAndItsLead) {
    EXPECT_EQ(game.playground().board().rows(), 3);
    player->playUntil([this] { return activity.trial() == 2; });
    // Level 2 and the larger field below depend on a win, so the test stops here if the first
    // board did not bring the points.
    ASSERT_GE(activity.score(), 100);
    EXPECT_TRUE(game.markerDone(0));
    // The trial count moves on before the new board need be in place, so the wait is for its six
    // columns.
    driver.waitUntil([this] { return game.playground().board().cols() == 6; }, 10s);
    EXPECT_EQ(activity.level(), 2);
    player->playToTheEnd();
    // Three boards make one play, and so one recorded score.
    EXPECT_EQ(recordedScores().size(), 1U);
}

TEST_F(DotsBoxesTest, TheMarkersAreClearedForAReplay) {
    player->playUntil([this] { return activity.trial() == 2; });
    // Without a marker set beforehand, finding them clear after the replay would prove nothing.
    ASSERT_TRUE(game.markerDone(0));
    activity.showGameOver();
    player->startPlay();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(game.markerDone(i)) << i;
}

// The title's picture is a field of 128-unit cells, ten across and as many rows as the top quarter needs,
// from the top-left corner: a fence in every cell, and on it grass in the even columns and snow in the odd
// ones, each at its own size.
TEST(DotsBoxesTitle, TheTitlesFieldIsFencedCellsOfGrassAndSnowEdgeToEdge) {
    constexpr double CELL = 128;
    inTitleAtEachHeight("DotsBoxes", [&](Driver& driver, double) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        // Rounded up to whole cells: a scaled height of 720 gives 180 / 128 = 1.4, so two rows.
        const int rows = static_cast<int>(std::ceil(scaledHeight() * 0.25 / CELL));
        std::set<std::pair<int, int>> fences;
        std::set<std::pair<int, int>> grounds;
        for (const Image* image : driver.findAll<Image>()) {
            if (!picture.contains(*image)) continue;
            const Rect bounds = image->stageBounds();
            // The cell is taken from the picture's centre, because a ground at its own size need
            // not start at the cell's corner.
            const int col = static_cast<int>(bounds.center().x / CELL);
            const int row = static_cast<int>(bounds.center().y / CELL);
            if (image->texture() == texture("tile_fence")) {
                EXPECT_EQ(bounds, (Rect{CELL * col, CELL * row, CELL, CELL}));
                fences.emplace(col, row);
            } else {
                const bool grass = image->texture() == texture("tile_grass");
                ASSERT_TRUE(grass || image->texture() == texture("tile_snow"));
                EXPECT_EQ(grass, col % 2 == 0) << col;
                EXPECT_EQ(bounds.size(), image->texture().size());
                // In column 1, row 0 the centre is {192, 64}.
                EXPECT_EQ(bounds.center(), (Point{CELL * col + CELL / 2, CELL * row + CELL / 2}));
                grounds.emplace(col, row);
            }
        }
        EXPECT_EQ(std::ssize(fences), 10 * rows);
        // Equal sets mean that each fenced cell has its ground and no ground lies outside a fence.
        EXPECT_EQ(grounds, fences);
        // Pairs sort by column, then row, so the last one is the bottom cell of the rightmost
        // column.
        EXPECT_EQ(fences.rbegin()->first, 9);
        EXPECT_EQ(fences.rbegin()->second, rows - 1);
    });
}

}  // namespace
}  // namespace velko::dotsboxes
