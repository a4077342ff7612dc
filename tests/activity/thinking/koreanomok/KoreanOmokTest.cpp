/*
 * Checks the five-in-a-row game from its bare rules up to its screens. The first tests set stones
 * on a Board and read outcomes, points and the computer's weights, with no driver involved. The
 * fixture's tests then tap stones on the running game, following move lists worked out beforehand
 * on a separate Board; this works because the computer's answer follows from the board alone. A
 * list therefore fits only the position it was made for, an empty board or the tutorial's set-up.
 * The last test reads the title's picture at two screen heights.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::koreanomok {
namespace {

/// Stones at (row, col), as the rules count them, the player's first.
Board withStones(const std::vector<Cell>& player, const std::vector<Cell>& computer = {}, int rows = 12) {
    // A Cell is written column first, then row. The outcomes of place() are dropped, so a set-up
    // should stop short of a finished line.
    Board board(rows);
    for (const Cell cell : player) board.place(cell, PLAYER_TILE);
    for (const Cell cell : computer) board.place(cell, ENEMY_TILE);
    return board;
}

// Gives 0 both for a candidate without weight and for a point that is no candidate, so an expected
// 0 covers either case. Weights are negative, and in the tests below the computer goes for the
// lowest.
int weightOf(const Board& board, Cell cell) {
    for (const Candidate& candidate : board.candidates()) {
        if (candidate.cell == cell) return candidate.weight;
    }
    return 0;
}

/// A row of the player's stones from a column on.
std::vector<Cell> rowOf(int row, int from, int count) {
    std::vector<Cell> cells;
    for (int col = from; col < from + count; ++col) cells.push_back({col, row});
    return cells;
}

/// Points the player takes, each answered by the computer, so that the computer makes five: always the
/// empty point that lies farthest from its stones, where the player blocks nothing.
std::vector<Cell> losingPlan(Board board) {
    // The board came by value, so the stones tried here leave the caller's untouched.
    const int rows = board.rows();
    std::vector<Cell> plan;
    // Forty stones bound the search; a plan that has not lost by then is given up and comes back
    // empty.
    while (plan.size() < 40) {
        Cell far{};
        int farthest = -1;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < COLS; ++col) {
                if (board.at({col, row}) != EMPTY_TILE) continue;
                // Distance is the larger of the column and row steps. With no computer stone on
                // the board each point keeps 1000, so the first empty one in reading order is
                // taken.
                int nearest = 1000;
                for (int r = 0; r < rows; ++r) {
                    for (int c = 0; c < COLS; ++c) {
                        if (board.at({c, r}) == ENEMY_TILE)
                            nearest = std::min(nearest, std::max(std::abs(c - col), std::abs(r - row)));
                    }
                }
                if (nearest > farthest) farthest = nearest, far = {col, row};
            }
        }
        plan.push_back(far);
        // A win for the player or a full board would end the game without the loss that is wanted,
        // so there is no plan then.
        if (board.place(far, PLAYER_TILE) != Outcome::turnPasses) return {};
        // The plan ends with the player's stone whose answer wins for the computer; the answers
        // themselves are not listed.
        if (board.place(board.computerChoice(), ENEMY_TILE) == Outcome::won) return plan;
    }
    return {};
}

TEST(KoreanOmokBoard, OnlyExactlyFiveInALineWins) {
    // Columns 2 to 5 are laid, and the stone at column 6 makes the fifth.
    Board five = withStones(rowOf(3, 2, 4));
    EXPECT_EQ(five.place({6, 3}, PLAYER_TILE), Outcome::won);

    // The stone at column 5 joins 2 to 4 with 6 and 7, which makes six and so no win.
    Board six = withStones({{2, 3}, {3, 3}, {4, 3}, {6, 3}, {7, 3}});
    EXPECT_EQ(six.place({5, 3}, PLAYER_TILE), Outcome::turnPasses) << "six in a row";

    // The same stone makes six along its row and exactly five down its column.
    Board both = withStones({{2, 3}, {3, 3}, {4, 3}, {6, 3}, {7, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}});
    EXPECT_EQ(both.place({5, 3}, PLAYER_TILE), Outcome::won);

    // The line runs down to the left from (10, 1) to (6, 5), and the stone at (7, 4) fills its
    // only gap.
    Board diagonal = withStones({{10, 1}, {9, 2}, {8, 3}, {6, 5}});
    EXPECT_EQ(diagonal.place({7, 4}, PLAYER_TILE), Outcome::won);
    Board broken = withStones({{10, 1}, {9, 2}, {8, 3}}, {{6, 5}});
    EXPECT_EQ(broken.place({7, 4}, PLAYER_TILE), Outcome::turnPasses) << "a computer stone breaks the line";
}

TEST(KoreanOmokBoard, ABoardFilledWithoutFiveIsADraw) {
    for (const int rows : {12, 16}) {
        Board board(rows);
        Outcome last = Outcome::turnPasses;
        // Pairs across, alternating down: no line holds more than two alike.
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < COLS; ++col) {
                // Looks at the outcome of the stone before, so each stone but the last must pass
                // the turn; the last one is judged after the loops.
                ASSERT_EQ(last, Outcome::turnPasses);
                last = board.place({col, row}, (col / 2 + row) % 2 == 0 ? PLAYER_TILE : ENEMY_TILE);
            }
        }
        EXPECT_EQ(last, Outcome::full) << rows << " rows";
    }
}

TEST(KoreanOmokBoard, AWinNeverCostsPoints) {
    // A win is worth 100 less the stones used: 7 stones give 93 and 99 give 1. From 100 stones on
    // it stays at 0, where 130 would otherwise give -30.
    for (const auto& [stones, points] :
         std::vector<std::pair<int, int>>{{5, 95}, {7, 93}, {99, 1}, {100, 0}, {130, 0}})
        EXPECT_EQ(pointsForWin(stones), points) << stones << " stones";
}

TEST(KoreanOmokComputer, AnswersTheFirstStoneDiagonally) {
    const Board middle = withStones({{10, 5}});
    EXPECT_EQ(weightOf(middle, {9, 4}), -1);
    EXPECT_EQ(weightOf(middle, {11, 6}), -1);
    EXPECT_EQ(weightOf(middle, {10, 4}), 0) << "the point above";
    // Two of the diagonal points are shown to weigh the same, and the upper left one is expected
    // to be chosen.
    EXPECT_EQ(middle.computerChoice(), (Cell{9, 4}));
    EXPECT_EQ(withStones({{0, 0}}).computerChoice(), (Cell{1, 1})) << "the corner's one diagonal neighbour";
    const Cell edge = withStones({{5, 0}}).computerChoice();
    // On the top edge two diagonal neighbours are left, and either is accepted.
    EXPECT_TRUE(edge == (Cell{4, 1}) || edge == (Cell{6, 1}));
}

TEST(KoreanOmokComputer, WeighsAnOpenThreeBeforeItOncePerPlayerStone) {
    const Board inside = withStones(rowOf(5, 10, 3));
    // The three stones stand at columns 10 to 12, and each adds -100 to the point before them.
    EXPECT_EQ(weightOf(inside, {9, 5}), -300);
    EXPECT_EQ(weightOf(inside, {13, 5}), 0) << "nothing after the three";
    // This point touches the stones at columns 10 and 12 diagonally, and each adds the -1 seen
    // with a single stone.
    EXPECT_EQ(weightOf(inside, {11, 4}), -2);
    EXPECT_EQ(inside.computerChoice(), (Cell{9, 5}));

    // The three's empty end is the row's first point.
    EXPECT_EQ(weightOf(withStones(rowOf(5, 1, 3)), {0, 5}), -150);

    // An open four matches no threat: only its neighbours' small weights are left.
    const Board four = withStones(rowOf(5, 10, 4));
    EXPECT_EQ(weightOf(four, {9, 5}), 0);
    EXPECT_EQ(weightOf(four, {14, 5}), 0);
}

TEST(KoreanOmokComputer, WeighsTheFirstLineThatHoldsATrick) {
    // Row 7 holds tricks 3 and 12, both aiming at its gap.
    const Board gap = withStones({{4, 7}, {5, 7}, {6, 7}, {8, 7}}, {{3, 7}});
    EXPECT_EQ(weightOf(gap, {7, 7}), -1000);
    EXPECT_EQ(gap.computerChoice(), (Cell{7, 7}));

    // Two tricks in different rows: only the upper one's gap is weighted.
    const Board two = withStones({{2, 2}, {3, 2}, {5, 2}, {12, 8}, {13, 8}, {15, 8}});
    // Both rows hold the same shape, two stones, a gap and one stone, so only their order can
    // explain the difference in weight.
    EXPECT_EQ(weightOf(two, {4, 2}), -500);
    EXPECT_EQ(weightOf(two, {14, 8}), 0);

    // A four against the row's left edge: the frame's "3" counts among the positions.
    const Board edge = withStones(rowOf(4, 0, 4));
    // Five positions at -100 each make this -500: the four stones and the frame's mark. The closed
    // four below counts its stones alone and comes to -400.
    EXPECT_EQ(weightOf(edge, {4, 4}), -500);
    const Board closed = withStones(rowOf(4, 3, 4), {{2, 4}});
    EXPECT_EQ(weightOf(closed, {7, 4}), -400) << "the same four closed by a computer stone, once per stone";
}

TEST(KoreanOmokComputer, WeighsItsOwnRunsFromTheirFirstStone) {
    // The player's lone stone far off adds nothing near the runs.
    const std::vector<Cell> far{{23, 11}};
    const Board open = withStones(far, rowOf(3, 5, 3));
    // The run covers columns 5 to 7, and with both ends open the points on either side weigh the
    // same.
    EXPECT_EQ(weightOf(open, {4, 3}), -75);
    EXPECT_EQ(weightOf(open, {8, 3}), -75);

    const Board blocked = withStones({{4, 3}}, rowOf(3, 5, 3));
    // With the player's stone at column 4 the run has one open end left, which weighs -40 where an
    // open run gave -75.
    EXPECT_EQ(weightOf(blocked, {8, 3}), -40);

    // A run that starts on the left edge is not weighted along its row.
    const Board atEdge = withStones(far, rowOf(3, 0, 3));
    EXPECT_EQ(weightOf(atEdge, {3, 3}), 0);

    const Board four = withStones({{4, 3}}, rowOf(3, 5, 4));
    // One stone more in a run closed on the same side raises the weight from -40 to -150.
    EXPECT_EQ(weightOf(four, {9, 3}), -150);
}

TEST(KoreanOmokPlayer, WinsAnEmptyBoardInSevenStonesAtBothHeights) {
    for (const int rows : {12, 16}) {
        Planner planner;
        Board board(rows);
        int stones = 0;
        Outcome outcome = Outcome::turnPasses;
        // The limit of ten stones ends the loop when the plan does not work, so the test fails
        // instead of running on.
        while (outcome == Outcome::turnPasses && stones < 10) {
            const std::optional<Cell> move = planner.next(board);
            ASSERT_TRUE(move) << rows << " rows";
            ++stones;
            outcome = board.place(*move, PLAYER_TILE);
            // The computer answers only while the game goes on; after the player's fifth in a line
            // the outcome must stay as it is.
            if (outcome == Outcome::turnPasses) outcome = board.place(board.computerChoice(), ENEMY_TILE);
        }
        EXPECT_EQ(outcome, Outcome::won);
        EXPECT_EQ(stones, 7) << rows << " rows";
    }
}

// The constructor does not start the play, so a test can work out its moves first or open the
// tutorial instead.
class KoreanOmokTest : public GameFixture<Game> {
protected:
    KoreanOmokTest() : GameFixture({.game = "KoreanOmok"}) {}

    void play(const std::vector<Cell>& cells) {
        for (const Cell cell : cells) {
            // Waits before each tap, not after it, so play() returns right after the last one,
            // before the computer's answer or the result has shown.
            driver.waitUntil([this] { return game.playerToMove(); });
            driver.tap(game.playground().stagePointOf(cell));
        }
    }
    // Plays the whole game on a board of its own, as high as the running one but empty, and
    // returns the player's stones up to the one that ends it. It must therefore be used on a game
    // that starts empty.
    std::vector<Cell> winningPlan() {
        Planner planner;
        Board board(game.board().rows());
        std::vector<Cell> plan;
        for (std::optional<Cell> move; (move = planner.next(board));) {
            plan.push_back(*move);
            if (board.place(*move, PLAYER_TILE) != Outcome::turnPasses) break;
            board.place(board.computerChoice(), ENEMY_TILE);
        }
        return plan;
    }
};

TEST_F(KoreanOmokTest, AWinBringsAHundredLessItsStonesAndThreeDecideThePlay) {
    player->startPlay();
    EXPECT_TRUE(driver.sees("LEVEL  1 / 3"));
    // One plan serves all three games, since each starts on an empty board and the computer
    // answers alike.
    const std::vector<Cell> plan = winningPlan();
    play(plan);
    // Seven stones were used, so 100 - 7 = 93.
    driver.waitForText("+93", 1s);
    EXPECT_EQ(game.resultShown(), "You win!");
    EXPECT_TRUE(driver.sees("YOU:  1"));
    EXPECT_TRUE(driver.sees("AI:  0"));
    driver.wait(1.1s);
    EXPECT_TRUE(driver.sees("LEVEL  2 / 3"));
    // The new board is already up at this moment, but stones cannot be set yet; play() below waits
    // for that by itself.
    EXPECT_FALSE(game.playerToMove()) << "the player moves first 1.5 s after the result";
    EXPECT_EQ(game.board().stones(), 0);
    play(plan);
    play(plan);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(3 * 93));
}

TEST_F(KoreanOmokTest, ALossTakesFiftyAwayButNeverBelowNothing) {
    const std::vector<Cell> plan = losingPlan(Board(game.board().rows()));
    // losingPlan() returns an empty list when it finds no loss, and playing that would test
    // nothing.
    ASSERT_FALSE(plan.empty());
    player->startPlay();
    play(winningPlan());
    driver.waitForText("+93", 1s);
    play(plan);
    driver.waitForText("-50", 3s);
    EXPECT_EQ(game.resultShown(), "AI win!");
    // 93 from the win less 50 for the loss. The second loss would bring 43 to -7, and the score
    // stops at 0.
    EXPECT_EQ(activity.score(), 43);
    EXPECT_TRUE(driver.sees("AI:  1"));
    play(plan);
    driver.waitForText("-50", 3s);
    EXPECT_EQ(activity.score(), 0);
    player->playToTheEnd();
    // A play that ends on 0 points is recorded with PATIENCE_SCORE in place of the 0.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(BaseActivity::PATIENCE_SCORE));
    // A replay starts both counts afresh.
    player->startPlay();
    driver.waitForText("YOU:  0", 1.5s);
    EXPECT_TRUE(driver.sees("AI:  0"));
}

TEST_F(KoreanOmokTest, TouchesOnATakenPointOrBesideTheGridPlaceNothing) {
    player->startPlay();
    play({{12, 6}});
    driver.waitUntil([this] { return game.playerToMove(); });
    // Fetches the sounds made so far, so that the next call holds only the one from the tap on the
    // taken point.
    driver.sounds();
    const int stones = game.board().stones();
    const PlayGround& ground = game.playground();
    driver.tap(ground.stagePointOf({12, 6}));
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("space_beep_3"));
    // 24 units from the left edge is nearest the line outside the grid; at 25 the first column.
    const Point origin = ground.toStage({0, 0});
    driver.tap(origin + Point{24, 4 * TILE_SIZE});
    // Gives a wrongly accepted tap time to show before the stones are counted.
    driver.wait(1s);
    EXPECT_EQ(game.board().stones(), stones);
    EXPECT_TRUE(game.playerToMove());
    driver.tap(origin + Point{25, 4 * TILE_SIZE});
    driver.waitUntil([this] { return game.isThinking(); });
    // Lines start one tile in from the edge, so a height of four tiles is row 3.
    EXPECT_EQ(game.board().at({0, 3}), PLAYER_TILE);
}

TEST_F(KoreanOmokTest, HalfwayBetweenTwoLinesGoesRightAndDown) {
    for (const auto& [at, cell] : std::vector<std::pair<Point, Cell>>{{{75, 75}, {1, 1}},
                                                                      {{74.9, 124.9}, {0, 1}},
                                                                      {{25, 25}, {0, 0}},
                                                                      {{24.9, 60}, {-1, 0}},
                                                                      {{1225, 60}, {COLS, 0}}})
        EXPECT_EQ(PlayGround::cellAt(at), cell) << at.x << ", " << at.y;
}

TEST_F(KoreanOmokTest, TheTutorialLaysItsStonesOutAgainAfterALoss) {
    player->takeTutorial(2);
    auto& instruction = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<Game&>(instruction.demo());
    const PlayGround& ground = demo.playground();
    driver.waitUntil([&] { return demo.playerToMove(); });
    // A copy, because the demo's own board changes with each stone and is compared with this one
    // after the loss.
    const Board setup = demo.board();
    ASSERT_EQ(setup.stones(), 6);
    const std::vector<Cell> plan = losingPlan(setup);
    ASSERT_FALSE(plan.empty());
    for (const Cell cell : plan) {
        driver.waitUntil([&] { return demo.playerToMove(); });
        driver.tap(ground.stagePointOf(cell));
    }
    // Both must hold: the stones are back as they were and the player may move again.
    driver.waitUntil([&] { return demo.board() == setup && demo.playerToMove(); }, 5s);
    EXPECT_EQ(demo.resultShown(), "");
    EXPECT_FALSE(instruction.nextArrow().visible());

    Planner planner;
    while (!instruction.nextArrow().visible()) {
        // After the winning stone the player does not get the move again, so the arrow has to end
        // the wait as well.
        driver.waitUntil([&] { return demo.playerToMove() || instruction.nextArrow().visible(); }, 5s);
        if (instruction.nextArrow().visible()) break;
        // value() throws when the planner sees no win, which fails the test at once.
        driver.tap(ground.stagePointOf(planner.next(demo.board()).value()));
    }
    EXPECT_EQ(demo.resultShown(), "You win!");
    // A win in the demo brings no points to the activity.
    EXPECT_EQ(activity.score(), 0);
    // Under the play button of the last scene, the words still read.
    driver.tap(instruction.nextArrow());
    driver.waitUntil([&] { return instruction.playButton().showing(); });
    driver.wait(1s);
    EXPECT_FALSE(demo.resultBounds().intersects(instruction.playButton().stageBounds()));
    EXPECT_TRUE(driver.sees("You win!"));
}

// The title's board is the play's, whole in the strip with its middle at an eighth of the screen's height,
// its four blue stones in a row broken in the middle and closed by red ones at both ends.
TEST(KoreanOmokTitle, ShowsThePlaysWholeBoardAtAnEighthOfTheHeightWithTheBrokenFour) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "KoreanOmok", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const PlayGround*> boards;
        for (const PlayGround* board : driver.findAll<PlayGround>()) {
            // The driver finds grounds anywhere on the stage, so only those inside the title's
            // picture are kept.
            if (picture.contains(*board)) boards.push_back(board);
        }
        ASSERT_EQ(boards.size(), 1U) << height;
        const PlayGround& board = *boards.front();
        EXPECT_EQ(board.rows(), lineRows()) << height;
        EXPECT_EQ(board.cols(), PlayGround::COLS_OF_LINES) << height;
        const Rect drawn = board.stageBounds();
        EXPECT_NEAR(drawn.center().x, 640, 1e-6) << height;
        EXPECT_NEAR(drawn.center().y, height / 8, 1e-6) << height;
        EXPECT_TRUE(titleQuarter().contains(drawn))
            << height << ": from " << drawn.y << " to " << drawn.bottom();
        // The blue stones lie at columns 10, 11, 13 and 14 of the middle row with the gap at 12,
        // and red ones at 9 and 15 close the row. The two other red stones form a diagonal of
        // three with the one at 9.
        const int r = board.rows() / 2;
        const int c = 12;
        std::set<std::pair<int, int>> blue;
        std::set<std::pair<int, int>> red;
        for (const Image* stone : driver.findAll<Image>()) {
            if (!board.contains(*stone)) continue;
            const bool isBlue = stone->texture() == texture("ball_blue");
            if (!isBlue && stone->texture() != texture("ball_red")) continue;
            // A stone's middle is taken from the stage back to the board's own units, then read as
            // a grid point just as a touch would be.
            const Cell cell = PlayGround::cellAt(board.fromStage(stone->stageBounds().center()));
            (isBlue ? blue : red).insert({cell.col, cell.row});
        }
        EXPECT_EQ(blue, (std::set<std::pair<int, int>>{{c - 2, r}, {c - 1, r}, {c + 1, r}, {c + 2, r}}))
            << height;
        EXPECT_EQ(red,
                  (std::set<std::pair<int, int>>{{c - 3, r}, {c - 2, r - 1}, {c - 4, r + 1}, {c + 3, r}}))
            << height;
        // What stands on the table beside the board, the bowls, the stones spilt from them and the things of
        // each side, covers none of it and takes no touch.
        std::size_t beside = 0;
        for (const Image* piece : driver.findAll<Image>()) {
            if (!picture.contains(*piece) || board.contains(*piece)) continue;
            // The table lies under the board and so overlaps it by design.
            if (piece->texture() == texture("title_table")) continue;
            ++beside;
            const Rect placed = piece->stageBounds();
            EXPECT_FALSE(placed.intersects(drawn)) << height << ": at " << placed.x << ", " << placed.y;
            EXPECT_FALSE(piece->takesTouches()) << height << ": at " << placed.x << ", " << placed.y;
        }
        // Makes sure the loop above had pieces to check and did not pass on an empty picture.
        EXPECT_GT(beside, 2U) << height;
    }
}

}  // namespace
}  // namespace velko::koreanomok
