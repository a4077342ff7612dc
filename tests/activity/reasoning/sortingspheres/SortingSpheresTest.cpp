#include "activity/reasoning/sortingspheres/Game.h"

#include "Puzzle.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"

namespace velko::sortingspheres {
namespace {

using testing::ElementsAre;

TEST(SortingSpheresRules, ASphereGoesIntoAnEmptyTubeOrOntoItsOwnColourWithRoomLeft) {
    const Rack rack({{0, 1}, {2, 1}, {}, {1, 1, 1, 0}, {0}});
    const struct {
        int from, to;
        bool allowed;
    } cases[] = {
        {0, 1, true},   // onto its own colour
        {0, 2, true},   // into an empty tube
        {0, 4, false},  // onto another colour
        {4, 3, false},  // onto a full tube, though the colour matches
        {2, 0, false},  // out of an empty tube
        {0, 0, false},  // into its own tube
    };
    for (const auto& [from, to, allowed] : cases) {
        EXPECT_EQ(rack.canMove(from, to), allowed) << from << " to " << to;
    }
}

TEST(SortingSpheresRules, OnlyEmptyTubesAndFullTubesOfOneColourAreSorted) {
    EXPECT_TRUE(Rack({{1, 1, 1, 1}, {}, {0, 0, 0, 0}}).isSolved());
    EXPECT_FALSE(Rack({{1, 1, 1, 0}, {0, 0, 0, 1}, {}}).isSolved());
    EXPECT_FALSE(Rack({{1, 1, 1}, {1}, {0, 0, 0, 0}}).isSolved());
}

TEST(SortingSpheresRules, ALayoutThatIsNoFairPuzzleIsRefused) {
    EXPECT_NO_THROW(parseLevel(R"({"tubes": 3, "spheres": 2, "layout": [[0,0,1,1], [1,1,0,0]]})"));
    for (const char* json : {
             R"({"tubes": 3, "spheres": 2, "layout": [[0,0,1,1], [1,1,0]]})",    // a colour three times
             R"({"tubes": 2, "spheres": 2, "layout": [[0,0,1,1], [1,1,0,0]]})",  // no spare tube
             R"({"tubes": 3, "spheres": 2, "layout": [[0,0,1,1,1], [1,0,0]]})",  // five in a tube
             R"({"tubes": 3, "spheres": 2, "layout": [[0,0,2,2], [2,2,0,0]]})",  // no such colour
         }) {
        EXPECT_THROW(parseLevel(json), DataError) << json;
    }
}

TEST(SortingSpheresRules, TheSearchSortsALevelAndKnowsADeadEnd) {
    const auto moves = solve(Rack({{1, 0, 0, 1}, {0, 1, 0, 1}, {}}));
    ASSERT_TRUE(moves);
    Rack rack({{1, 0, 0, 1}, {0, 1, 0, 1}, {}});
    for (const auto [from, to] : *moves) {
        ASSERT_TRUE(rack.canMove(from, to));
        rack.move(from, to);
    }
    EXPECT_TRUE(rack.isSolved());
    EXPECT_FALSE(solve(Rack({{0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1}})));  // a rack with nowhere to go
}

class SortingSpheresTest : public GameFixture<Game> {
protected:
    SortingSpheresTest() : GameFixture({.game = "SortingSpheres"}) { player->startPlay(); }

    void tapTube(int tube) {
        driver.waitUntil([this] { return board().takesTouches(); });
        driver.tap(board().tube(tube));
    }
    /// Sorts the rack but for its last move, and returns that move.
    Pours::Move solveButForOneMove() {
        driver.waitUntil([this] { return board().takesTouches(); });
        const auto moves = *solve(board().rack());
        for (std::size_t move = 0; move + 1 < moves.size(); ++move) {
            tapTube(moves[move].from);
            tapTube(moves[move].to);
        }
        return moves.back();
    }
    const PlayGround& board() const { return game.playGround(); }
    Point retry() const { return game.retryButton().stageBounds().center(); }
};

TEST_F(SortingSpheresTest, TheFirstRackHasTwoFullTubesWithEqualTopsAndAnEmptyOne) {
    const Rack& rack = board().rack();
    ASSERT_EQ(rack.count(), 3);
    EXPECT_EQ(rack.tubes()[0].size(), 4);
    EXPECT_EQ(rack.tubes()[1].size(), 4);
    EXPECT_TRUE(rack.isEmpty(2));
    EXPECT_EQ(rack.top(0), rack.top(1));
    EXPECT_FALSE(rack.canMove(0, 1));
    EXPECT_TRUE(rack.canMove(0, 2));
}

TEST_F(SortingSpheresTest, RefusedTapsBeepAndKeepTheSphereLifted) {
    constexpr auto BEEP = "space_beep_2";
    constexpr auto SELECT = "waterdrip";
    tapTube(2);
    driver.sounds();  // and the deal's
    tapTube(2);
    EXPECT_THAT(driver.sounds(), ElementsAre(BEEP));
    EXPECT_FALSE(board().popTube());

    tapTube(0);
    EXPECT_EQ(board().popTube(), 0);
    tapTube(1);  // the same colour, but the tube is full
    EXPECT_THAT(driver.sounds(), ElementsAre(SELECT, BEEP));
    EXPECT_EQ(board().popTube(), 0);
    driver.wait(0.3s);
    EXPECT_EQ(board().tube(0).spheres().back()->y(), 0);

    tapTube(0);  // put back
    EXPECT_THAT(driver.sounds(), ElementsAre(SELECT));
    EXPECT_FALSE(board().popTube());
    driver.wait(0.3s);
    EXPECT_EQ(board().tube(0).spheres().back()->y(), TestTube::restingY(3));
}

TEST_F(SortingSpheresTest, ATouchActsOnTheTubeWhereItBegan) {
    driver.waitUntil([this] { return board().takesTouches(); });
    const Point first = board().tube(0).stageBounds().center();
    const Point empty = board().tube(2).stageBounds().center();
    driver.drag(0.3s, {first, empty});
    EXPECT_EQ(board().popTube(), 0);
    driver.drag(0.3s, {empty, first});
    EXPECT_EQ(board().rack().tubes()[2].size(), 1);
}

TEST_F(SortingSpheresTest, ARetryCostsTwentyButNeverTakesTheScoreBelowNothing) {
    driver.waitUntil([this] { return board().takesTouches(); });
    driver.tap(retry());
    EXPECT_EQ(activity.score(), 0);
    EXPECT_FALSE(board().takesTouches());
    driver.waitForText("-20", 0.1s);

    const auto last = solveButForOneMove();
    tapTube(last.from);
    tapTube(last.to);
    EXPECT_EQ(activity.score(), 100);
    driver.wait(1.6s);
    driver.tap(retry());
    EXPECT_EQ(activity.score(), 80);
    EXPECT_EQ(activity.level(), 2);
}

// The button is locked from the result until the next rack starts, so a win cannot also be a retry.
TEST_F(SortingSpheresTest, RetryTakesNoTouchFromAResultUntilTheNextRackStarts) {
    const auto last = solveButForOneMove();
    tapTube(last.from);
    tapTube(last.to);
    for (const Seconds wait : {Seconds(0s), Seconds(1.2s)}) {
        driver.wait(wait);
        driver.tap(retry());
        EXPECT_EQ(activity.score(), 100);
        EXPECT_EQ(activity.level(), 2);
    }
    driver.waitUntil([this] { return board().takesTouches(); });
    driver.tap(retry());
    driver.tap(retry());
    EXPECT_EQ(activity.score(), 80);
}

TEST_F(SortingSpheresTest, TheCountdownRunsOnAcrossRacksAndTheSecondsLeftAreAddedOnce) {
    player->playUntil([this] { return activity.level() == 2; });
    const int atResult = activity.remainedTime();
    driver.waitUntil([this] { return board().takesTouches(); });
    EXPECT_LE(activity.remainedTime(), atResult);
    EXPECT_GE(activity.remainedTime(), atResult - 2);

    player->playUntil([this] { return activity.score() >= 500; });
    const int seconds = activity.remainedTime();
    EXPECT_EQ(activity.score(), 500 + seconds);
    driver.waitForText("+" + std::to_string(seconds), 1.1s);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(500 + seconds));
}

TEST_F(SortingSpheresTest, TheTimeRunningOutLeavesTheRackUntouchable) {
    driver.waitForText("TIME  1", 300s);
    driver.wait(1s);
    EXPECT_FALSE(board().takesTouches());
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST(SortingSpheresTutorial, ALiftCountsOnlyInTheSceneThatAsksForIt) {
    Driver driver({.game = "SortingSpheres"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(2);
    auto& tutorial = *driver.find<BaseInstruction>();
    const auto& demo = dynamic_cast<Game&>(tutorial.demo());
    const PlayGround& board = demo.playGround();
    driver.waitUntil([&] { return board.takesTouches(); });
    driver.tap(board.tube(0));
    driver.waitUntil([&] { return tutorial.scene() == 3 && board.takesTouches(); });
    driver.tap(board.tube(0));  // put back, and lift again: still scene 3
    driver.tap(board.tube(1));
    driver.wait(1s);
    EXPECT_EQ(tutorial.scene(), 3);
    driver.tap(board.tube(2));
    driver.waitUntil([&] { return tutorial.scene() == 4; }, 2s);
}

// The tutorial's rack stands at nine tenths of its size, 63 in from the left and a tenth of the height down.
TEST(SortingSpheresTutorial, TheDemoStandsAtNineTenthsBelowTheBand) {
    expectTheDemoPlaced("SortingSpheres", 0.9, [](double height) { return Point{63, 0.1 * height}; });
}

// The title's five tubes stand one in each fifth of the width; the first three hold the first three colours
// in their set order from the bottom up, the last two are empty.
// The tubes stand whole above the name, nearly as tall as the strip there.
TEST(SortingSpheresTitle, FiveTubesAcrossTheWidthThreeFilledAndTwoEmpty) {
    const std::vector<std::vector<int>> filled{{1, 0, 1, 0}, {0, 1, 2, 2}, {2, 1, 2, 0}, {}, {}};
    inTitleAtEachHeight("SortingSpheres", [&](Driver& driver, double height) {
        std::vector<TestTube*> tubes = titlePieces<TestTube>(driver);
        ASSERT_EQ(tubes.size(), filled.size());
        std::ranges::sort(tubes, {}, [](const TestTube* tube) { return tube->toStage({0, 0}).x; });
        for (std::size_t i = 0; i < tubes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(tubes[i]->toStage({0, 0}).x, 256.0 * (static_cast<double>(i) + 0.5), 1e-6);
            // From the rim to the foot of the shadow under the glass, 392 down in the tube's own units.
            const double top = tubes[i]->toStage({0, 0}).y;
            const double foot = tubes[i]->toStage({0, 392}).y;
            const double strip = std::floor(height / 4);
            EXPECT_GE(top, 0);
            EXPECT_LE(foot, strip);
            EXPECT_GT(foot - top, 0.9 * strip);
            std::vector<int> types;
            for (const auto& sphere : tubes[i]->spheres()) types.push_back(sphere->type());
            EXPECT_EQ(types, filled[i]);
        }
    });
}

// Each height shows the laboratory drawn for its strip, once, whole below the top of the screen and standing
// on the name's band: the shorter screen's is not the taller one's cut at the top.
TEST(SortingSpheresTitle, EachHeightShowsItsOwnLaboratoryWhole) {
    expectTheTitleDrawingFor("SortingSpheres", {{720, "title_lab_low"}, {960, "title_lab"}},
                             [](double height) { return std::floor(height / 4); });
}

}  // namespace
}  // namespace velko::sortingspheres
