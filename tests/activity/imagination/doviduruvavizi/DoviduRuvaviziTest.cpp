#include "activity/imagination/doviduruvavizi/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"

namespace velko::doviduruvavizi {
namespace {

using enum Heading;

Level level(std::string_view json) {
    return Level::parse(Json::parse(json));
}

/// The first board of the first level: riders at (3,5) and (5,5), free places in columns 1 and 3.
const Level FIRST = level(R"({"cols": 6, "rows": 6, "riders": [[3, 5, 3], [5, 5, 3]], "seats": [1, 3],
    "instructions": 7})");

Board run(const Level& level, const std::vector<Heading>& cards) {
    Board board(level);
    for (const Heading card : cards) board.step(card);
    return board;
}

TEST(DoviduRuvaviziBoard, ParkingTogetherAtTheLastCardIsTheOnlySuccess) {
    const Board parked = run(FIRST, {left, left, up, up, up, up, up});
    EXPECT_TRUE(parked.isOver());
    EXPECT_EQ(parked.verdict(), SUCCESS);
    EXPECT_EQ(parked.rider(0).cell, (Cell{1, 0}));
    EXPECT_EQ(parked.rider(1).cell, (Cell{3, 0}));

    // A card too few leaves the attempt open; parked a card early, they wait against the top edge.
    const Board early = run(FIRST, {left, left, up, up, up, up});
    EXPECT_FALSE(early.isOver());
    const Board waiting =
        run(level(R"({"cols": 6, "rows": 6, "riders": [[3, 5, 3], [5, 5, 3]], "seats": [1, 3],
        "instructions": 8})"),
            {left, left, up, up, up, up, up, up});
    EXPECT_EQ(waiting.verdict(), SUCCESS);
}

TEST(DoviduRuvaviziBoard, AnAttemptEndsEarlyWithAFallOrALoneParkedRider) {
    struct Case {
        std::vector<Heading> cards;
        int cardsDone;
        std::string why;
    };
    const Level lone = level(R"({"cols": 6, "rows": 6, "riders": [[1, 2, 3], [4, 5, 3]], "seats": [1, 3],
        "instructions": 7})");
    for (const auto& [cards, cardsDone, why] : {
             Case{{down}, 1, "down from the last road row"},
             Case{{right}, 1, "right from the last column"},
             Case{{left, left, left, left}, 4, "off the left side"},
         }) {
        const Board board = run(FIRST, cards);
        EXPECT_TRUE(board.isOver()) << why;
        EXPECT_EQ(board.verdict(), FAIL) << why;
        EXPECT_EQ(board.cardsDone(), cardsDone) << why;
    }
    // Rider 1 reaches its place two rows up while rider 2 is still on the road.
    const Board alone = run(lone, {up, up});
    EXPECT_TRUE(alone.isOver());
    EXPECT_EQ(alone.verdict(), FAIL);
    EXPECT_EQ(alone.cardsDone(), 2);
}

TEST(DoviduRuvaviziBoard, AFallMovesNobodyAndTurnsOnlyTheOneWhoFalls) {
    Board board(FIRST);
    const Step step = board.step(right);  // rider 2 stands in the last column
    EXPECT_EQ(step.falls, (std::array{false, true}));
    EXPECT_EQ(step.moves, (std::array{false, false}));
    EXPECT_EQ(board.rider(0), (RiderPose{{3, 5}, left}));
    EXPECT_EQ(board.rider(1), (RiderPose{{5, 5}, right}));
    EXPECT_EQ(step.verdict, FAIL);
}

TEST(DoviduRuvaviziBoard, ABumperStopsRidersUntilItsHitsAreUsedUp) {
    // Level 3: rider 1 is stopped by the bumper, which breaks, while rider 2 closes in.
    const Level third = level(R"({"cols": 6, "rows": 6, "riders": [[2, 5, 3], [4, 5, 3]], "seats": [2, 3],
        "instructions": 6, "bumpers": [[1, 5, 1]]})");
    Board board(third);
    const Step stopped = board.step(left);
    EXPECT_EQ(stopped.moves, (std::array{false, true}));
    EXPECT_EQ(stopped.hit, std::vector{0});
    EXPECT_EQ(board.hitsLeft(0), 0);
    EXPECT_EQ(board.tile({1, 5}), Tile::empty);
    EXPECT_EQ(run(third, {left, up, up, up, up, up}).verdict(), SUCCESS);

    // Three hits: two riders on one cell take one each while it stands, and the third breaks it.
    const Level thick = level(R"({"cols": 6, "rows": 6, "riders": [[3, 5, 3], [4, 5, 3]], "seats": [0, 5],
        "instructions": 8, "bumpers": [[2, 5, 3]]})");
    Board together(thick);
    EXPECT_EQ(together.step(left).hit, (std::vector{0}));  // rider 2 moves up to rider 1
    EXPECT_EQ(together.rider(1).cell, together.rider(0).cell);
    EXPECT_EQ(together.step(left).hit, (std::vector{0, 0}));
    EXPECT_EQ(together.tile({2, 5}), Tile::empty);
    const Step through = together.step(left);
    EXPECT_EQ(through.moves, (std::array{true, true}));
    EXPECT_TRUE(through.hit.empty());
}

TEST(DoviduRuvaviziBoard, TwoRidersInOnePlaceAreNoSuccessAndTheProgrammeGoesOn) {
    const Level one = level(R"({"cols": 3, "rows": 3, "riders": [[1, 2, 3], [1, 2, 3]], "seats": [1, 2],
        "instructions": 3})");
    Board board(one);
    board.step(up);
    const Step both = board.step(up);
    EXPECT_FALSE(both.verdict) << "the attempt is still open";
    EXPECT_EQ(board.verdict(), FAIL);
    board.step(right);
    EXPECT_EQ(board.verdict(), FAIL) << "both moved to the other place, again together";
}

TEST(DoviduRuvaviziLevel, ParsesBoardsAndRejectsWhatCannotBePlayed) {
    const Level parsed = level(R"({"cols": 6, "rows": 6, "riders": [[2, 5, 3], [5, 5, 0]], "seats": [2, 3],
        "instructions": 8, "bumpers": [[5, 1, 2]], "help": "hint"})");
    EXPECT_EQ(parsed.riders[1], (RiderPose{{5, 5}, up}));
    EXPECT_EQ(parsed.bumpers.at(0).hits, 2);
    EXPECT_EQ(parsed.help, "hint");
    for (
        const std::string_view bad : {
            R"({"cols": 6, "rows": 6, "riders": [[2, 5, 3]], "seats": [2, 3], "instructions": 8})",
            R"({"cols": 6, "rows": 6, "riders": [[2, 0, 3], [5, 5, 3]], "seats": [2, 3], "instructions": 8})",
            R"({"cols": 6, "rows": 6, "riders": [[2, 5, 3], [5, 5, 3]], "seats": [2, 2], "instructions": 8})",
            R"({"cols": 6, "rows": 6, "riders": [[2, 5, 3], [5, 5, 3]], "seats": [2, 3], "instructions": 13})",
            R"({"cols": 6, "rows": 6, "riders": [[2, 5, 3], [5, 5, 3]], "seats": [2, 3], "instructions": 8,
                 "bumpers": [[5, 0, 1]]})",
        }) {
        EXPECT_THROW(level(bad), DataError) << bad;
    }
}

class DoviduRuvaviziTest : public GameFixture<Game> {
protected:
    DoviduRuvaviziTest() : GameFixture({.game = "DoviduRuvavizi"}) { player->startPlay(); }

    /// Until the board of the current attempt takes cards.
    void waitForTheBoard() {
        driver.waitUntil([this] { return game.isPlaying() && game.program().takesTouches(); });
    }
    void solveTheBoard() {
        waitForTheBoard();
        if (game.hint().visible()) driver.tap(game.hintButton());
        enterProgramme(driver, game, solve(game.playground().board().level()).value());
    }
};

TEST_F(DoviduRuvaviziTest, ASolvedBoardPaysTwentyFiveAndTheSecondsLeftAndTheNextLevelFollows) {
    solveTheBoard();
    const int cards = game.playground().board().level().instructions;
    driver.waitUntil([this] { return !game.isPlaying(); });
    const int secondsLeft = activity.remainedTime();
    EXPECT_GT(secondsLeft, 60 - cards - 5);
    EXPECT_EQ(activity.score(), 25 + secondsLeft);
    EXPECT_TRUE(driver.sees("+25"));
    driver.waitForText("+" + std::to_string(secondsLeft), 1.1s);

    waitForTheBoard();
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.remainedTime(), 60);
    EXPECT_TRUE(game.hint().visible()) << "the board of level 2 comes with a hint";
}

/// Level 2's hint lies over the board until it is put away; it must leave the cards to turn and the riders in
/// sight, at either height of the screen.
class DoviduRuvaviziHintTest : public GameFixture<Game>, public testing::WithParamInterface<double> {
protected:
    DoviduRuvaviziHintTest() : GameFixture({.game = "DoviduRuvavizi", .size = {1280, GetParam()}}) {
        player->startPlay();
    }
};

TEST_P(DoviduRuvaviziHintTest, TheHintHidesNoCardAndNoRider) {
    driver.waitUntil([this] { return game.isPlaying() && game.program().takesTouches(); });
    enterProgramme(driver, game, solve(game.playground().board().level()).value());
    driver.waitUntil(
        [this] { return activity.level() == 2 && game.isPlaying() && game.program().takesTouches(); });
    ASSERT_TRUE(game.hint().visible());

    const Rect band = game.hint().stageBounds();
    for (int i = 0; i < game.playground().board().level().instructions; ++i) {
        EXPECT_FALSE(band.intersects(game.program().sign(i).stageBounds())) << "card " << i + 1;
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(band.intersects(game.playground().rider(i).stageBounds())) << "rider " << i + 1;
    }
    // The band takes the touches that fall on it, so it must leave the panel's buttons free.
    EXPECT_FALSE(band.intersects(game.program().playButton().stageBounds())) << "the Go button";
    EXPECT_FALSE(band.intersects(game.program().replayButton().stageBounds())) << "the restart button";
    EXPECT_TRUE(stageRect().contains(band));
}

INSTANTIATE_TEST_SUITE_P(BothHeights, DoviduRuvaviziHintTest, testing::Values(720.0, 960.0));

TEST_F(DoviduRuvaviziTest, RestartCostsFivePointsNotBelowNoneAndDealsTheLevelWithAFullMinute) {
    waitForTheBoard();
    driver.wait(5s);
    driver.tap(game.program().replayButton());
    EXPECT_FALSE(game.program().takesTouches());
    EXPECT_TRUE(driver.sees("-5"));
    EXPECT_EQ(activity.score(), 0);
    waitForTheBoard();
    EXPECT_EQ(activity.remainedTime(), 60);
    EXPECT_EQ(activity.level(), 1);
}

// Go works as soon as the next board is dealt, a second before it starts; the start must not open the panel
// of a programme that is running.
TEST_F(DoviduRuvaviziTest, GoBeforeTheBoardStartsKeepsThePanelShutUntilTheRunEnds) {
    solveTheBoard();
    driver.waitUntil([this] { return activity.level() == 2 && game.program().takesTouches(); });
    ASSERT_FALSE(game.isPlaying());
    driver.tap(game.hintButton());
    driver.tap(game.program().playButton());
    driver.waitUntil([this] { return game.isPlaying(); });
    EXPECT_TRUE(game.isRunning());
    EXPECT_FALSE(game.program().takesTouches());
    const int score = activity.score();
    driver.waitUntil([this] { return !game.isRunning(); }, 10s);
    driver.wait(0.1s);
    EXPECT_EQ(activity.score(), score - 5) << "one run, one result";
}

TEST_F(DoviduRuvaviziTest, TheClockRunningOutStopsTheRidersAndDropsAPendingRestart) {
    waitForTheBoard();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 60s);
    driver.tap(game.program().replayButton());
    player->playToTheEnd();
    EXPECT_FALSE(game.isPlaying());
    EXPECT_FALSE(game.program().takesTouches()) << "no board was dealt again";
    EXPECT_THAT(recordedScores(), testing::ElementsAre(5));
}

TEST_F(DoviduRuvaviziTest, ATimeOutHaltsTheRidersMidStep) {
    waitForTheBoard();
    driver.waitUntil([this] { return activity.remainedTime() == 3; }, 60s);
    driver.tap(game.program().playButton());  // seven cards up
    driver.wait(3.5s);
    const Point halted = game.playground().rider(0).position();
    driver.wait(2s);
    EXPECT_EQ(game.playground().rider(0).position(), halted);
    EXPECT_NE(std::fmod(halted.y - 48, 96), 0) << "between two cells";
}

TEST(DoviduRuvaviziTutorial, AnyEndOfTheDemoRunLetsThePlayerGoOn) {
    Driver driver({.game = "DoviduRuvavizi"});
    ScriptedPlayer::forRunningGame(driver)->takeTutorial(2);
    const auto* tutorial = driver.find<BaseInstruction>();
    const auto& demo = dynamic_cast<const Game&>(tutorial->demo());
    driver.waitUntil([&] { return demo.program().takesTouches(); });
    EXPECT_FALSE(tutorial->nextArrow().visible());
    driver.tap(demo.program().replayButton());
    driver.waitUntil([&] { return tutorial->nextArrow().showing(); }, 2s);
    EXPECT_EQ(runningActivity().score(), 0);
}

// The tutorial's demo is the play's view at its own size from the screen's corner: its panel and its board
// stand where the play lays them, and the band lies over the top of the car park.
TEST(DoviduRuvaviziTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    expectTheDemoPlaced("DoviduRuvavizi", 1, [](double) { return Point{}; });
}

// The title's road runs across the whole width of the upper half of the screen. Beyond the car park, at
// either end, it is the pavement: what stands there stands on the road, not in place of it, so the road
// shows over at least half of each end; it lies whole above the band and leaves the back control's corner
// bare. Its two riders, at their own size and facing up, are centred at x 528 and 816 on the line at a
// quarter of the screen.
TEST(DoviduRuvaviziTitle, TheRoadCoversTheUpperHalfAndTheRidersStandOnTheQuarterLine) {
    constexpr double LOT_LEFT = 192;
    constexpr double LOT_RIGHT = 1056;
    constexpr double HALF = 0.5;
    inTitleAtEachHeight("DoviduRuvavizi", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Texture road = texture("tile_road");
        const double quarter = std::floor(height / 4);
        std::vector<const Rider*> riders;
        std::vector<const Image*> pavement;
        bool roadSeen = false;
        for (const auto& child : picture.children()) {
            if (const auto* rider = dynamic_cast<const Rider*>(child.get())) riders.push_back(rider);
            const auto* image = dynamic_cast<const Image*>(child.get());
            if (image && image->texture() == road) {
                roadSeen = true;
                EXPECT_EQ(image->stageBounds(), Rect(0, 0, 1280, std::floor(height / 2)));
                continue;
            }
            if (!roadSeen) continue;
            const Rect over = child->stageBounds();
            if (!riders.empty() && riders.back() == child.get()) continue;
            if (over.x >= LOT_LEFT && over.right() <= LOT_RIGHT) continue;
            // Only the pavement's pictures stand beyond the car park, each within its own end.
            ASSERT_NE(image, nullptr) << over.x << " to " << over.right();
            pavement.push_back(image);
            EXPECT_TRUE(over.right() <= LOT_LEFT || over.x >= LOT_RIGHT) << over.x << " to " << over.right();
            EXPECT_LE(over.bottom(), quarter) << "into the band";
            EXPECT_FALSE(image->takesTouches());
        }
        EXPECT_TRUE(roadSeen);
        EXPECT_EQ(inkOver(pavement, BaseDashBoard::backControlBox()), 0);
        for (const Rect end :
             {Rect(0, 0, LOT_LEFT, quarter), Rect(LOT_RIGHT, 0, 1280 - LOT_RIGHT, quarter)}) {
            EXPECT_LE(solidOver(pavement, end), HALF) << "the end at " << end.x << " is covered";
        }
        ASSERT_EQ(riders.size(), 2U);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(riders[i]->stageBounds().center().x, i == 0 ? 528 : 816, 0.01);
            EXPECT_NEAR(riders[i]->stageBounds().center().y, std::floor(height / 4), 0.01);
            EXPECT_EQ(riders[i]->scaleX(), 1);
            EXPECT_EQ(riders[i]->rotation(), 0);
        }
    });
}

}  // namespace
}  // namespace velko::doviduruvavizi
