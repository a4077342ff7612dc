#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::dotsboxes {
namespace {

TEST(DotsBoxesBoard, ATouchNamesTheLinkOfTheCellEdgeNearestToIt) {
    struct Case {
        Point point;
        Cell from;
        Direction direction;
    };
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
    EXPECT_FALSE(board.contains(PlayGround::linkAt({64, 10})));
    EXPECT_TRUE(board.contains(PlayGround::linkAt({120, 64})));
}

TEST(DotsBoxesBoard, AFourthSideTakesTheBoxAndALinkCanTakeTwo) {
    Board board(3, 3);
    // The middle column of links, then the boxes' other sides but the link between the upper two boxes.
    EXPECT_TRUE(board.draw({{0, 0}, Direction::right}, Side::player).empty());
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
    EXPECT_EQ(board.boxesOf(Side::player), 2);
}

TEST(DotsBoxesBoard, TheComputerTakesWhatItCanElseTouchesTheEmptiestBox) {
    Board board(3, 3);
    // On an empty board every link counts one: it takes the last of them.
    const auto first = board.aiChoice();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->from, (Cell{2, 2}));
    EXPECT_EQ(first->direction, Direction::left);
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

    void waitForTheTurn() {
        driver.waitUntil(
            [this] { return game.playground().takesTouches() && game.playground().isPlayersTurn(); });
    }
    void tap(const Link& link) { driver.tap(Player::tapPoint(game.playground(), link)); }
};

TEST_F(DotsBoxesTest, ADrawnLinkOrATouchOffTheGridKeepsThePlayersTurn) {
    tap({{0, 0}, Direction::right});
    driver.waitUntil([this] { return game.isThinking(); });
    driver.waitUntil([this] { return !game.isThinking(); }, 2s);
    waitForTheTurn();
    // The same link again, and the upper triangle of a top-row dot: the player keeps the turn.
    tap({{0, 0}, Direction::right});
    driver.tap(game.playground().toStage({64, 8}));
    driver.wait(1s);
    EXPECT_TRUE(game.playground().isPlayersTurn());
    EXPECT_TRUE(game.playground().takesTouches());
}

TEST_F(DotsBoxesTest, ThreeBoardsEndThePlayAndAWinBringsTheLargerFieldAndItsLead) {
    EXPECT_EQ(game.playground().board().rows(), 3);
    player->playUntil([this] { return activity.trial() == 2; });
    ASSERT_GE(activity.score(), 100);
    EXPECT_TRUE(game.markerDone(0));
    driver.waitUntil([this] { return game.playground().board().cols() == 6; }, 10s);
    EXPECT_EQ(activity.level(), 2);
    player->playToTheEnd();
    EXPECT_EQ(recordedScores().size(), 1U);
}

TEST_F(DotsBoxesTest, TheMarkersAreClearedForAReplay) {
    player->playUntil([this] { return activity.trial() == 2; });
    ASSERT_TRUE(game.markerDone(0));
    activity.showGameOver();
    player->startPlay();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(game.markerDone(i)) << i;
}

}  // namespace
}  // namespace velko::dotsboxes
