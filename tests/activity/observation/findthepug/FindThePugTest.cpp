/*
 * Checks how owls are dealt onto a board, how taps are judged and scored, and how long each stage
 * takes. The first two tests call the counting and dealing functions directly; the rest play
 * through a fixture that has already started the game. Taps go through a helper that first waits
 * for the board to be ready, because a tap made while another is being judged is ignored.
 */
#include <algorithm>
#include <map>

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::findthepug {
namespace {

// Rows of seven and six average 6.5 owls: at 720, 10 rows less the two empty ones give 8 * 6.5 =
// 52, and at 960, 12 * 6.5 = 78.
TEST(FindThePugRules, ThePhotoHoldsSevenAndSixOwlsByTurnsBelowTwoEmptyRows) {
    EXPECT_EQ(owlRows(720), 10);
    EXPECT_EQ(owlCount(720), 52);
    EXPECT_EQ(owlRows(960), 14);
    EXPECT_EQ(owlCount(960), 78);
}

// The last candidate, 3, is the target's kind and is dealt once, first; the other four repeat in
// order over the ten seats left, so 4 and 0 come three times, 2 and 1 twice.
TEST(FindThePugRules, OnlyTheTwinIsOfTheTargetsKindAndTheOthersComeEvenly) {
    const std::vector<int> candidates{4, 0, 2, 1, 3};
    const std::vector<int> kinds = owlKinds(candidates, 11);
    EXPECT_EQ(kinds, (std::vector<int>{3, 4, 0, 2, 1, 4, 0, 2, 1, 4, 0}));
}

class FindThePugTest : public GameFixture<Game> {
protected:
    explicit FindThePugTest(DriverOptions options = {.game = "FindThePug"})
        : GameFixture(std::move(options)) {
        player->startPlay();
    }

    // Taps the twin's head, or a wrong owl's when `twin` is false, once the board takes taps
    // again.
    void tap(bool twin) {
        driver.waitUntil([this] { return isReady(game); });
        driver.tap(owlTo(game, twin).headOnStage());
    }
};

TEST_F(FindThePugTest, EveryBoardHasOneTwinAndTheTargetsRunThroughAllKindsInTurn) {
    const int kinds = static_cast<int>(game.candidates().size());
    ASSERT_GE(kinds, 10);
    std::vector<int> targets;
    // One board more than there are kinds, so the last target must repeat the first.
    for (int board = 0; board <= kinds; ++board) {
        driver.waitUntil([this] { return isReady(game); });
        std::map<int, int> counts;
        for (const Ptr<Owl>& owl : game.owls()) ++counts[owl->kind()];
        EXPECT_EQ(std::ssize(game.owls()), owlCount(scaledHeight()));
        EXPECT_EQ(counts[game.target().kind()], 1);
        EXPECT_EQ(std::ssize(counts), kinds);
        int fewest = 1000, most = 0;
        for (const auto& [kind, count] : counts) {
            if (kind == game.target().kind()) continue;
            fewest = std::min(fewest, count);
            most = std::max(most, count);
        }
        // Whole rounds of the other kinds leave their counts equal, and a part round adds at most
        // one to some.
        EXPECT_LE(most - fewest, 1);
        // The shuffle moves every owl, so the twin is never dealt on the first seat.
        EXPECT_NE(game.owls().front()->kind(), game.target().kind());
        targets.push_back(game.target().kind());
        tap(true);
    }
    EXPECT_EQ(targets.front(), targets.back());
    // Nor is the first target ever the first owl by name.
    EXPECT_NE(targets.front(), 0);
    // Without the repeated target at the end, every kind must have come just once.
    targets.pop_back();
    std::ranges::sort(targets);
    EXPECT_EQ(std::ranges::unique(targets).begin(), targets.end());
}

TEST_F(FindThePugTest, EachExtraTapCostsFiveOfTheFiftyButNeverMore) {
    tap(true);
    driver.waitUntil([this] { return activity.level() == 2; });
    EXPECT_EQ(activity.score(), 50);
    for (int i = 0; i < 3; ++i) tap(false);
    tap(true);
    driver.waitUntil([this] { return activity.level() == 3; });
    // Three wrong taps and the twin make four trials: 50 - 3 * 5 = 35, and 50 + 35 = 85.
    EXPECT_EQ(game.trials(), 4);
    EXPECT_EQ(activity.score(), 85);
    // Ten wrong taps would already use up the fifty; the eleventh shows that the board's points
    // stop at zero instead of lowering the total.
    for (int i = 0; i < 11; ++i) tap(false);
    tap(true);
    driver.waitUntil([this] { return activity.level() == 4; });
    EXPECT_EQ(activity.score(), 85);
}

TEST_F(FindThePugTest, AWrongOwlShowsItsColourForASecondAndIsGoneTwoSecondsLater) {
    driver.waitUntil([this] { return isReady(game); });
    const std::size_t dealt = game.owls().size();
    const Owl& wrong = owlTo(game, false);
    // Copied before the tap, since the judged owl is lifted by 32.
    const Point before = wrong.position();
    driver.tap(wrong.headOnStage());
    // Taps while it is judged count for nothing, the twin's too.
    driver.wait(0.5s);
    driver.tap(owlTo(game).headOnStage());
    EXPECT_EQ(game.trials(), 1);
    EXPECT_TRUE(wrong.isShown());
    EXPECT_EQ(wrong.position(), (before + Point{0, -32}));
    EXPECT_EQ(game.owls().size(), dealt);
    driver.wait(1.8s);
    EXPECT_EQ(game.owls().size(), dealt - 1);
    EXPECT_TRUE(isReady(game));
}

// Counted from the tap, the level rises between 2 and 2.2 s, and the next target arrives between
// 3.2 and 4.7 s.
TEST_F(FindThePugTest, TheTwinEndsTheBoardTwoSecondsLaterAndTheNextTargetDropsTwoSecondsAfterThat) {
    tap(true);
    driver.wait(2s);
    EXPECT_EQ(activity.level(), 1);
    driver.wait(0.2s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.score(), 50);
    driver.wait(1s);
    EXPECT_FALSE(game.targetArrived());
    driver.wait(1.5s);
    EXPECT_TRUE(game.targetArrived());
}

TEST_F(FindThePugTest, TouchesOnThePaperThePanelOrTheFrameDoNothing) {
    driver.waitUntil([this] { return isReady(game); });
    for (const Point spot : {Point{192, 200}, Point{384 + 448, 100}, Point{1275, 80}}) driver.tap(spot);
    driver.wait(0.2s);
    EXPECT_EQ(game.trials(), 0);
    EXPECT_TRUE(isReady(game));
}

// The twin's points come 2.1 s after its tap, and the record is written 2 s after the time is up: they count
// unless the tap came in the last tenth of a second.
TEST_F(FindThePugTest, ATwinFoundJustBeforeTheEndCountsUnlessInTheLastTenthOfASecond) {
    // The points come 2.1 s after the tap: tapped 0.5 s before the end they land 1.6 s after it,
    // ahead of the record, but tapped 0.05 s before they land at 2.05 s, too late.
    for (const auto& [before, counts] : {std::pair{0.5s, true}, std::pair{0.05s, false}}) {
        driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
        driver.wait(1s - before - 1s / 30);
        ASSERT_TRUE(isReady(game));
        driver.tap(owlTo(game).headOnStage());
        driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
        EXPECT_EQ(recordedScores().front(), counts ? 50 : BaseActivity::PATIENCE_SCORE) << before.count();
        // Starts a fresh game for the next case, whose record is then read at the front.
        player->startPlay();
    }
}

class FindThePugTallTest : public FindThePugTest {
protected:
    FindThePugTallTest() : FindThePugTest({.game = "FindThePug", .size = {1280, 960}}) {}
};

TEST_F(FindThePugTallTest, TheRowsFillATallScreenAndTheTwinIsFoundByItsHead) {
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_EQ(std::ssize(game.owls()), 78);
    // If the owl that reaches lowest is within the screen's height, so are all the others.
    const Owl& lowest =
        *std::ranges::max(game.owls(), {}, [](const auto& owl) { return owl->stageBounds().bottom(); });
    EXPECT_LE(lowest.stageBounds().bottom(), 960);
    tap(true);
    driver.waitUntil([this] { return activity.level() == 2; });
    EXPECT_EQ(activity.score(), 50);
}

}  // namespace
}  // namespace velko::findthepug
