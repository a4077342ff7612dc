/*
 * Checks the snake's rules, its timing and its pictures. The first tests drive a bare Board:
 * boardDealing fixes the order in which fruit and walls are dealt, and crawl steers and steps
 * without a clock. The fixture tests then run the whole game through the driver, where Planner
 * picks the ways, Player turns them into taps, and reverse forces a death. The last tests look at
 * the play's backdrop, its garden and the title at each screen height. A touch only changes the
 * direction and the head moves on the next step, so the order of touches and steps decides each
 * result.
 */
#include "activity/imagination/snake/Game.h"

#include "Player.h"
#include "TestSeed.h"
#include "activity/GameFixture.h"
#include "activity/PlayBackdrop.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::snake {
namespace {

using enum Direction;
using Step = Board::Step;

/// A board whose fruit and walls come from these cells first, and then from the usual ones in row order.
Board boardDealing(const std::vector<Cell>& first, Direction heading = right) {
    std::vector<Cell> pool = first;
    for (const Cell cell : Board::candidateCells()) {
        // A cell already dealt first is skipped here, so that the pool holds it only once.
        if (std::ranges::find(first, cell) == first.end()) pool.push_back(cell);
    }
    Board board(pool);
    board.reset(heading);
    return board;
}

/// A touch on that side of the head, in field units.
Point touchToward(const Board& board, Direction way) {
    // Half a tile is added because a cell's coordinates name its corner: for the head at (12, 8)
    // the middle is at 12.5 by 8.5 tiles.
    const Point middle{(board.head().col + 0.5) * TILE_SIZE, (board.head().row + 0.5) * TILE_SIZE};
    return middle + unitVector(way) * TILE_SIZE;
}

/// Steers where the way changes, and steps once for each way.
Step crawl(Board& board, const std::vector<Direction>& ways) {
    // Only the last step's result comes back, so a test that expects a fruit or a death must end
    // its ways on that step. With no ways at all the result is crawled.
    Step last = Step::crawled;
    for (const Direction way : ways) {
        if (way != board.direction()) board.steer(touchToward(board, way));
        // Catches a way that one touch cannot reach. A touch straight behind the head turns the
        // snake sideways, so the ways must not ask for a reversal.
        EXPECT_EQ(board.direction(), way);
        last = board.step();
    }
    return last;
}

std::vector<Direction> times(int count, Direction way) {
    return std::vector(count, way);
}

// Joins two runs of ways, so that a path reads as a sum. The left one is taken by value and
// extended, which leaves the caller's vector as it was.
std::vector<Direction> operator+(std::vector<Direction> a, const std::vector<Direction>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The nearest of these, (5, 5), is 7 + 3 = 10 steps from the start at (12, 8), so neither fruit
// nor wall gets in the way of a short crawl.
constexpr std::array FAR_AWAY{Cell{2, 2}, Cell{3, 3}, Cell{4, 4}, Cell{5, 5}};

TEST(SnakeBoard, ANewSnakeLiesStraightBehindItsHeadInTheMiddle) {
    for (const auto& [heading, joint] :
         {std::pair{right, Joint{0, 2}}, {left, Joint{0, 2}}, {up, Joint{1, 3}}}) {
        const Board board = boardDealing({});
        // The copy has already been reset to the right, so the second reset must lay the snake
        // anew. Heading right, its body is then (11, 8) and (10, 8).
        Board turned = board;
        turned.reset(heading);
        EXPECT_EQ(turned.head(), (Cell{12, 8}));
        ASSERT_EQ(turned.body().size(), 2);
        EXPECT_EQ(turned.body()[0].cell, Cell(12, 8).neighbor(opposite(heading)));
        EXPECT_EQ(turned.body()[1].cell, Cell(12, 8).neighbor(opposite(heading)).neighbor(opposite(heading)));
        for (const Segment& segment : turned.body()) EXPECT_EQ(segment.joint, joint);
    }
}

// The sides count clockwise from the left: 0 left, 1 up, 2 right, 3 down. A straight neck names
// the head's side first, so right gives {2, 0} and left {0, 2}. A corner has one name whichever
// way it is passed, the second side following the first clockwise: right then up and down then
// left are both {0, 1}.
TEST(SnakeBoard, TheNeckIsDrawnByTheSidesOfItsHeadAndItsTail) {
    struct Case {
        Direction heading, turn;
        Joint neck;
    };
    for (const auto [heading, turn, neck] : {
             Case{right, right, {2, 0}},
             {left, left, {0, 2}},
             {up, up, {1, 3}},
             {down, down, {3, 1}},
             {right, up, {0, 1}},
             {down, left, {0, 1}},
             {left, up, {1, 2}},
             {down, right, {1, 2}},
             {left, down, {2, 3}},
             {up, right, {2, 3}},
             {right, down, {3, 0}},
             {up, left, {3, 0}},
         }) {
        Board board = boardDealing({FAR_AWAY.begin(), FAR_AWAY.end()}, heading);
        // One step is enough: the front segment then lies in the cell that the head has just left,
        // between the new head and the old body.
        crawl(board, {turn});
        EXPECT_EQ(board.body().front().joint, neck)
            << static_cast<int>(heading) << " " << static_cast<int>(turn);
        EXPECT_EQ(board.facing(), turn);
    }
}

TEST(SnakeBoard, AFruitIsEatenOnEnteringItsCellAndTheTailWaitsThreeSteps) {
    // The first cell becomes the fruit and the second the wall. The fruit is five steps from the
    // head at (12, 8), just beyond the four within which nothing is placed.
    Board board = boardDealing({{17, 8}, {2, 2}, {18, 8}, {3, 3}, {4, 4}});
    EXPECT_EQ(board.fruit(), (Cell{17, 8}));
    EXPECT_EQ(board.walls(), (std::vector<Cell>{{2, 2}}));

    EXPECT_EQ(crawl(board, times(4, right)), Step::crawled);
    EXPECT_EQ(board.body().size(), 2);
    EXPECT_EQ(crawl(board, {right}), Step::ate);
    // (18, 8) is too near the head, and goes to the back.
    EXPECT_EQ(board.fruit(), (Cell{3, 3}));
    // Eating deals a fruit and then one more wall, and the old wall stays.
    EXPECT_EQ(board.walls(), (std::vector<Cell>{{2, 2}, {4, 4}}));
    std::vector<std::size_t> lengths{board.body().size()};
    for (int step = 0; step < 3; ++step) {
        crawl(board, {right});
        lengths.push_back(board.body().size());
    }
    // The tail already waits in the step that eats, which makes 2 segments 3. It waits in the next
    // two steps as well, for 4 and 5, and moves again in the third.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{3, 4, 5, 5}));
}

TEST(SnakeBoard, TheFrameKillsAtTheStepThatWouldLeaveTheFieldAndTheHeadStaysInside) {
    Board board = boardDealing({FAR_AWAY.begin(), FAR_AWAY.end()});
    // Eleven steps from column 12 reach column 23, the last one. The twelfth would leave the
    // field, so it kills without moving the head or the body.
    EXPECT_EQ(crawl(board, times(11, right)), Step::crawled);
    EXPECT_EQ(board.head(), (Cell{23, 8}));
    EXPECT_EQ(crawl(board, {right}), Step::died);
    EXPECT_EQ(board.head(), (Cell{23, 8}));
    EXPECT_EQ(board.body().front().cell, (Cell{22, 8}));
}

TEST(SnakeBoard, TwoTouchesInOneStepReverseTheSnakeIntoItsNeck) {
    Board board = boardDealing({FAR_AWAY.begin(), FAR_AWAY.end()});
    board.steer(touchToward(board, up));
    // This touch is judged against up, the direction that the first touch has already set, so left
    // is allowed although the snake has not moved since it went right. The step then runs into the
    // neck at (11, 8), which a body of two has not yet vacated.
    board.steer(touchToward(board, left));
    EXPECT_EQ(board.direction(), left);
    EXPECT_EQ(board.step(), Step::died);
    EXPECT_EQ(board.head(), (Cell{12, 8}));
    EXPECT_EQ(board.facing(), left);
}

TEST(SnakeBoard, ATouchOnTheMiddleLineOfTheHeadTurnsDownOrRight) {
    Board board = boardDealing({FAR_AWAY.begin(), FAR_AWAY.end()});
    // The top left corner of the head's cell. Each touch below builds on the direction left by the
    // one before, so their order matters. While the snake goes sideways only the touch's height
    // counts, and while it goes up or down only its distance across: 100 behind or 300 ahead
    // changes nothing, but half a unit off the middle does.
    const Point corner{12 * TILE_SIZE, 8 * TILE_SIZE};
    board.steer(corner + Point{-100, TILE_SIZE / 2});
    EXPECT_EQ(board.direction(), down);
    board.steer(corner + Point{TILE_SIZE / 2, -100});
    EXPECT_EQ(board.direction(), right);
    board.steer(corner + Point{300, TILE_SIZE / 2 - 0.5});
    EXPECT_EQ(board.direction(), up);
    board.steer(corner + Point{TILE_SIZE / 2 - 0.5, 300});
    EXPECT_EQ(board.direction(), left);
}

// A snake of six runs round a block of two by three, whose last step enters the cell of its tail; but if
// it has just eaten, the tail is still there.
TEST(SnakeBoard, TheHeadMayFollowTheTailIntoItsCellUnlessTheSnakeGrows) {
    // The path eats at (17, 8), goes down to (17, 15), and comes back up through column 18 to (18,
    // 13). The five segments then end at (17, 13), the cell that the last step enters just as the
    // tail leaves it.
    const std::vector<Direction> loop = times(5, right) + times(7, down) + std::vector{right, up, up, left};
    Board chasing = boardDealing({{17, 8}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(crawl(chasing, loop), Step::crawled);
    EXPECT_EQ(chasing.head(), (Cell{17, 13}));

    // The second fruit lies at (18, 13), the last cell before the loop closes. Eating it holds the
    // tail back at (17, 12), so (17, 13) is still covered and the same step left is fatal.
    Board growing = boardDealing({{17, 8}, {2, 2}, {18, 13}, {4, 4}});
    EXPECT_EQ(crawl(growing, std::vector(loop.begin(), loop.end() - 1)), Step::ate);
    EXPECT_EQ(crawl(growing, {left}), Step::died);
    EXPECT_EQ(growing.head(), (Cell{18, 13}));
}

// A field with no cell left for them goes without rather than searching for ever.
TEST(SnakeBoard, WhenNoCellWillDoTheFruitAndTheWallAreLeftOut) {
    // Made without boardDealing, which would add the usual cells. The first two cells are two
    // steps from the head and the third is under the neck, so all three are refused.
    Board board({{12, 10}, {14, 8}, {11, 8}});
    board.reset(right);
    EXPECT_FALSE(board.fruit());
    EXPECT_TRUE(board.walls().empty());
    EXPECT_EQ(board.step(), Step::crawled);
}

// The fruit and every wall keep their distance from the head where they were placed, and lie on nothing.
TEST(SnakeBoard, FruitAndWallsKeepClearOfTheHeadAndOfEachOther) {
    Random random(seed());
    for (int game = 0; game < 6; ++game) {
        Board board(random.shuffled(Board::candidateCells()));
        board.reset(random.pick(DIRECTIONS));
        std::size_t walls = 0;
        for (int step = 0; step < 300; ++step) {
            // A new wall means that a fruit and a wall have just been dealt and the head has not
            // moved since, so distances can be measured from it. As the count starts at 0, the
            // deal of the reset is checked too.
            if (board.walls().size() > walls) {
                walls = board.walls().size();
                const Cell wall = board.walls().back();
                ASSERT_TRUE(board.fruit());
                for (const Cell item : {*board.fruit(), wall}) {
                    EXPECT_GT(std::abs(item.col - board.head().col) + std::abs(item.row - board.head().row),
                              4);
                    EXPECT_TRUE(
                        std::ranges::none_of(board.body(), [&](const Segment& s) { return s.cell == item; }));
                }
                EXPECT_NE(*board.fruit(), wall);
                EXPECT_EQ(std::ranges::count(board.walls(), wall), 1);
            }
            const std::optional<Direction> way = Planner(board).next();
            if (!way) break;
            if (*way != board.direction()) board.steer(touchToward(board, *way));
            if (board.step() == Step::died) break;
        }
        // The first wall comes with the reset, so six walls need five fruits eaten. This keeps a
        // game that ends early from passing with hardly a check.
        EXPECT_GT(walls, 5);
    }
}

class SnakeTest : public GameFixture<Game> {
protected:
    SnakeTest() : GameFixture({.game = "Snake"}) {}

    /// Right after a step, so that both touches come before the next.
    void reverse(const Game& snake) {
        driver.waitUntil([&] { return snake.isPlaying(); });
        const int steps = snake.steps();
        driver.waitUntil([&] { return snake.steps() != steps; });
        // Kept before the first tap changes it. That tap turns the snake a quarter, after which
        // the way opposite to the old one is a plain sideways turn, and the next step enters the
        // neck.
        const Direction way = snake.board().direction();
        driver.tap(Player::touchFor(snake, turned(way, -1)));
        driver.tap(Player::touchFor(snake, opposite(way)));
    }
};

TEST_F(SnakeTest, TheSnakeCrawlsFourCellsASecondAndEachFruitBringsThirtyPoints) {
    player->startPlay();
    const int steps = game.steps();
    player->playFor(10s);
    // Ten seconds at four steps each make 40. One step more or less is allowed, as the span need
    // not begin on a step.
    EXPECT_NEAR(game.steps() - steps, 40, 1);
    EXPECT_GT(activity.score(), 0);
    EXPECT_EQ(activity.score() % FRUIT_SCORE, 0);
}

TEST_F(SnakeTest, TheLastPieceIsTheTipOfTheTailTurnedTowardThePieceBeforeIt) {
    player->startPlay();
    // The field holds the wall, the floor, then the snake's pictures from the head to the tail.
    const Node& snake = *game.field().children().at(2);
    // Counts the looks that were really checked: those between two trials are skipped, and more
    // than half of the 40 must remain for the test to mean anything.
    int seen = 0;
    for (int look = 0; look < 40; ++look) {
        player->playFor(0.25s);
        if (!game.isPlaying()) continue;
        const std::vector<Segment>& body = game.board().body();
        // With a single segment the piece before the tail is the head itself, which is not part of
        // the body. That is also why there is one picture more than there are segments.
        const Cell towardHead = body.size() == 1 ? game.board().head() : body[body.size() - 2].cell;
        const std::optional<int> side = sideOf(body.back().cell, towardHead);
        ASSERT_TRUE(side);
        ASSERT_EQ(snake.children().size(), body.size() + 1);
        EXPECT_EQ(static_cast<const Image&>(*snake.children().back()).texture(),
                  texture("tail_" + std::to_string(*side)));
        ++seen;
    }
    EXPECT_GT(seen, 20);
}

TEST_F(SnakeTest, ThreeEarlyDeathsEndThePlayWithThePatienceScore) {
    player->startPlay();
    for (int trial = 1; trial <= 3; ++trial) {
        EXPECT_TRUE(driver.sees("TRIAL  " + std::to_string(trial) + " / 3"));
        reverse(game);
        driver.waitUntil([&] { return !game.isPlaying(); }, 1s);
        // The clock is back at 60 for the next trial. After the third death no trial follows, so
        // only the first two are checked.
        if (trial < 3) {
            EXPECT_TRUE(driver.sees("TIME  60"));
        }
    }
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    // The patience score is not in the activity's own score, which stays 0; it appears in the
    // record once the play has been taken to its end.
    EXPECT_EQ(activity.score(), 0);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(SnakeTest, AfterATimeOutTheClockWaitsForTheSnakeButAfterADeathItRunsOn) {
    player->startPlay();
    player->playUntil([&] { return activity.remainedTime() == 1; });
    driver.waitUntil([&] { return !game.isPlaying(); }, 1.1s);
    // Running out of time costs a trial just as a death does. That this is only the second also
    // shows that the snake did not die earlier.
    EXPECT_TRUE(driver.sees("TRIAL  2 / 3"));
    EXPECT_TRUE(driver.sees("TIME  60"));
    driver.wait(1.4s);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_TRUE(driver.sees("TIME  60"));
    driver.waitUntil([&] { return game.isPlaying(); }, 0.2s);
    // The clock is still at 60 after 0.9 s of crawling and shows 59 within the next 0.2 s, so its
    // first second began with the snake and not with the pause before it.
    driver.wait(0.9s);
    EXPECT_TRUE(driver.sees("TIME  60"));
    driver.waitForText("TIME  59", 0.2s);

    reverse(game);
    driver.waitUntil([&] { return !game.isPlaying(); }, 0.5s);
    EXPECT_TRUE(driver.sees("TRIAL  3 / 3"));
    EXPECT_TRUE(driver.sees("TIME  60"));
    driver.waitForText("TIME  59", 1s);
    // The 59 has come while the snake still lies waiting, so after a death the pause is taken from
    // the time.
    EXPECT_FALSE(game.isPlaying());
    driver.waitUntil([&] { return game.isPlaying(); }, 1s);
}

TEST_F(SnakeTest, TheTutorialGoesOnAfterThreeFruitsAndADeathKeepsTheCount) {
    player->takeTutorial(2);
    const auto& tutorial = *driver.find<Tutorial<Game>>();
    Game& demo = tutorial.demo();
    int eaten = 0;
    Scope counting;
    counting.listen(demo, UPDATE_SCORE, [&] { ++eaten; });
    const auto feed = [&](int fruits) {
        // The goal is fixed on entry, while eaten grows through the listener as the taps below
        // take effect. The wait for play at the top of the loop lets feeding begin during the
        // pause after a death.
        for (const int goal = eaten + fruits; eaten < goal;) {
            driver.waitUntil([&] { return demo.isPlaying(); });
            const std::optional<Direction> way = Planner(demo.board()).next();
            const int steps = demo.steps();
            if (way && *way != demo.board().direction()) driver.tap(Player::touchFor(demo, *way));
            driver.waitUntil([&] { return demo.steps() != steps; });
        }
    };
    feed(1);
    reverse(demo);
    // After one fruit the board has two walls, so a single wall with the head at the start can
    // only be the fresh board that follows the death.
    driver.waitUntil([&] { return demo.board().walls().size() == 1 && demo.board().head() == Board::START; },
                     1s);
    EXPECT_TRUE(demo.isPlaying());
    feed(1);
    driver.wait(1s);
    EXPECT_FALSE(tutorial.nextArrow().visible());
    // This is the third fruit in all but only the second since the death. Had the death cleared
    // the count, the arrow would stay hidden here.
    feed(1);
    driver.waitUntil([&] { return tutorial.nextArrow().visible(); }, 1s);
    EXPECT_FALSE(demo.isPlaying());
    // One wall and two segments are what a reset leaves, so the demo has been laid anew and rests.
    EXPECT_EQ(demo.board().walls().size(), 1);
    EXPECT_EQ(demo.board().body().size(), 2);
}

// The garden round the field is the pea pattern, repeated over the whole screen under the veil.
TEST(SnakePlay, LiesOnThePeaPatternRepeatedOverTheScreen) {
    inPlayAtEachHeight<Game>("Snake", [](Driver& /*driver*/, Game& /*game*/, double /*height*/) {
        expectRunningPlayBackdrop({.texture = "GRNPEAS", .fit = Fit::tiled});
        // Exactly two nodes make up the backdrop, so any further layer slipped into it fails here.
        EXPECT_EQ(runningActivity().children().front()->children().size(), 2u);
    });
}

// The garden's pieces lie on the lawn beside the wall, and above and below it only where the screen leaves
// them room under the dashboard: none reaches the wall or the field, each is drawn beneath the field, and a
// touch on any of them still reaches the game, so that it steers as a touch on bare lawn does.
TEST(SnakePlay, TheGardenLiesRoundTheWallAndTakesNoTouch) {
    inPlayAtEachHeight<Game>("Snake", [](Driver& driver, Game& game, double height) {
        const Node& field = game.field();
        // The wall is one tile thick on each side, so the field's rectangle is grown by a tile to
        // take it in.
        const Rect wall = Rect(field.toStage(), Size{COLS * TILE_SIZE, ROWS * TILE_SIZE}).inflated(TILE_SIZE);
        std::vector<std::string> laid;
        std::vector<const Image*> pieces;
        // The names are the outer loop, so laid follows this order whatever the drawing order, and
        // a picture laid twice shows up as an extra entry.
        for (const std::string name :
             {"field_shadow", "garden_left", "garden_right", "garden_above", "garden_below"}) {
            for (const Image* image : driver.findAll<Image>()) {
                if (image->texture() != texture(name)) continue;
                SCOPED_TRACE(name);
                laid.push_back(name);
                EXPECT_FALSE(image->takesTouches());
                EXPECT_LT(layerIn(game, *image), layerIn(game, field));
                const Rect bounds = image->stageBounds();
                const Node* hit = engine().stage().hitTest(bounds.center());
                while (hit != nullptr && hit != &game) hit = hit->parent();
                // The hit may be a node inside the game, so its parents are climbed until the game
                // is met. A hit outside the game, or none, ends in null and fails.
                EXPECT_EQ(hit, &game);
                // The shadow is left out of the rules on distance, and out of the ink counted
                // below.
                if (name == "field_shadow") continue;
                pieces.push_back(image);
                EXPECT_FALSE(bounds.intersects(wall));
                EXPECT_TRUE(stageRect().contains(bounds));
                EXPECT_GE(bounds.y, DASHBOARD_BAND);
            }
        }
        if (height == 720) {
            EXPECT_THAT(laid, testing::ElementsAre("field_shadow", "garden_left", "garden_right"));
        } else {
            EXPECT_THAT(laid, testing::ElementsAre("field_shadow", "garden_left", "garden_right",
                                                   "garden_above", "garden_below"));
        }
        // The lawn shows between the pieces: of the lawn round the wall below the dashboard, the pieces' ink
        // covers under a third.
        const double covered = groundCovered(pieces, wall, DASHBOARD_BAND);
        EXPECT_LT(covered, 1.0 / 3) << covered * 100 << " % of the lawn";
    });
}

// The title's three pictures stand at their own size on the line at a quarter of the screen, a step of 128
// apart from x 384: the snake centred on the line, the wall and the apple standing on it.
TEST(SnakeTitle, TheSnakeTheWallAndTheAppleStandOnTheQuarterLine) {
    inTitleAtEachHeight("Snake", [&](Driver& driver, double height) {
        const auto placed = [&driver](std::string_view name) {
            // Every match is collected, so that the size checks below catch a missing picture as
            // well as a doubled one before the first is read.
            std::vector<Rect> found;
            for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
                const auto* image = dynamic_cast<const Image*>(child.get());
                if (image && image->texture() == texture(name)) found.push_back(image->stageBounds());
            }
            return found;
        };
        // Rounded down to a whole unit: at a height of 720 the line is at 180.
        const double line = std::floor(height / 4);
        const std::vector<Rect> snake = placed("icon_snake");
        const std::vector<Rect> wall = placed("icon_wall");
        const std::vector<Rect> apple = placed("icon_apple");
        ASSERT_EQ(snake.size(), 1U);
        ASSERT_EQ(wall.size(), 1U);
        ASSERT_EQ(apple.size(), 1U);
        EXPECT_EQ(snake[0].size(), texture("icon_snake").size());
        EXPECT_EQ(wall[0].size(), texture("icon_wall").size());
        EXPECT_EQ(apple[0].size(), texture("icon_apple").size());
        EXPECT_EQ(snake[0].x, 384);
        // The snake is measured by its centre, the wall and the apple by their bottom edges, since
        // only the snake straddles the line.
        EXPECT_NEAR(snake[0].center().y, line, 0.01);
        EXPECT_EQ(wall[0].x, 512);
        EXPECT_NEAR(wall[0].bottom(), line, 0.01);
        EXPECT_EQ(apple[0].x, 640);
        EXPECT_NEAR(apple[0].bottom(), line, 0.01);
    });
}

}  // namespace
}  // namespace velko::snake
