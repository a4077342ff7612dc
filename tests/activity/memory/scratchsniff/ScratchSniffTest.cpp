#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "engine/ui/Button.h"

namespace velko::scratchsniff {
namespace {

// Over many boards of every size: each clue fits exactly one bear, the one marked for it; the two clues name
// different parts, and their colours are sometimes alike and sometimes not.
TEST(ScratchSniffLineup, EachClueFitsExactlyItsOwnBear) {
    int sameColors = 0;
    int boards = 0;
    for (const int bears : {2, 4, 6, 8}) {
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            Random random(seed);
            const Lineup lineup(bears, random);
            ASSERT_EQ(std::ssize(lineup.bears()), bears);
            const std::vector<Clue> clues = lineup.clues();
            ASSERT_EQ(clues.size(), 2u);
            EXPECT_NE(clues[0].part, clues[1].part);
            for (const Clue& clue : clues) EXPECT_EQ(lineup.countMatching(clue), 1) << bears << " " << seed;
            std::size_t next = 0;
            for (const Bear& bear : lineup.bears()) {
                if (!bear.clue) continue;
                EXPECT_EQ(*bear.clue, clues.at(next).part);
                EXPECT_EQ(bear.colorOf(*bear.clue), clues.at(next++).color);
            }
            sameColors += clues[0].color == clues[1].color;
            ++boards;
        }
    }
    EXPECT_GT(sameColors, 0);
    EXPECT_LT(sameColors, boards);
}

class ScratchSniffTest : public GameFixture<Game> {
protected:
    ScratchSniffTest() : GameFixture({.game = "ScratchSniff"}) { player->startPlay(); }

    void waitForTouches() {
        driver.waitUntil([this] { return nextTarget(game).has_value(); });
    }
    void tapCell(int cell) { driver.tap(game.playground().frame(cell)); }
};

// The clue cards show alone for three seconds, the bears for three more; only then are the photos touched,
// with 24 seconds left on the clock.
TEST_F(ScratchSniffTest, ThePhotosOpenSixSecondsIntoTheLevel) {
    driver.waitUntil([this] { return game.clueCard(0).visible() && game.clueCard(0).alpha() == 1; });
    EXPECT_FALSE(game.playground().frame(0).visible());
    const int target = [this] {
        for (int cell = 0;; ++cell)
            if (game.playground().frame(cell).isCorrect()) return cell;
    }();
    driver.tap(game.clueCard(0).stageBounds().center());
    driver.waitUntil([this] { return game.playground().frame(0).visible(); });
    EXPECT_TRUE(game.clueCard(0).visible());
    driver.tap(game.playground().frame(target).stageBounds().center());
    EXPECT_EQ(activity.score(), 0);
    waitForTouches();
    EXPECT_EQ(activity.remainedTime(), 24);
    EXPECT_FALSE(game.clueCard(0).visible());
    driver.wait(PhotoFrame::ANIM_TIME);
    EXPECT_FALSE(game.playground().frame(target).isBearShown());
}

TEST_F(ScratchSniffTest, TheClueCardsShowTheirBearsPartAndColour) {
    const std::vector<Clue> clues = game.playground().lineup().clues();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(game.clueCard(i).clue().part, clues[i].part);
        EXPECT_EQ(game.clueCard(i).clue().color, clues[i].color);
    }
    driver.waitUntil([this] { return game.clueCard(1).alpha() == 1; });
    EXPECT_EQ(game.clueCard(0).x(), 512);
    EXPECT_EQ(game.clueCard(1).x(), 768);
}

// The first bear found is a step; the second ends the level a second later with 50 points, and the seconds
// left follow 1.5 s after that.
TEST_F(ScratchSniffTest, AWonLevelPaysItsBearsThenFiftyThenTheSecondsLeft) {
    waitForTouches();
    const int first = *nextTarget(game);
    tapCell(first);
    EXPECT_EQ(activity.score(), 10);
    EXPECT_FALSE(game.playground().frame(first).takesTouches());
    driver.wait(1.2s);
    EXPECT_EQ(activity.level(), 1);
    driver.tap(game.playground().frame(first).stageBounds().center());
    EXPECT_EQ(activity.score(), 10);
    tapCell(*nextTarget(game));
    EXPECT_EQ(activity.score(), 20);
    driver.wait(1.05s);
    EXPECT_EQ(activity.score(), 70);
    const int left = activity.remainedTime();
    driver.wait(1.5s);
    EXPECT_EQ(activity.score(), 70 + left);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.remainedTime(), left);
    waitForTouches();
    EXPECT_EQ(game.playground().layout().cells(), 6);
}

// Two wrong touches, even on one photo, lose the level: its points go no lower than 0, it costs a trial, and
// the same level comes again on a new board.
TEST_F(ScratchSniffTest, TwoWrongTouchesLoseTheLevelAndDealItAgain) {
    waitForTouches();
    const int wrong = wrongCell(game);
    tapCell(wrong);
    driver.wait(0.5s);
    driver.tap(game.playground().frame(wrong).stageBounds().center());
    EXPECT_EQ(game.playground().wrongTouches(), 1);
    driver.wait(1.1s);
    EXPECT_FALSE(game.playground().frame(wrong).isBearShown());
    tapCell(wrong);
    EXPECT_EQ(game.playground().wrongTouches(), 2);
    driver.wait(1.1s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.trial(), 2);
    waitForTouches();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.remainedTime(), 24);
    EXPECT_EQ(game.playground().wrongTouches(), 0);
}

TEST_F(ScratchSniffTest, TheThirdLostLevelEndsThePlayWhereverItComes) {
    for (int lost = 1; lost <= 3; ++lost) {
        waitForTouches();
        if (lost == 2) {
            // A level won between the losses does not forgive them.
            player->playUntil([this] { return activity.level() == 2; });
            waitForTouches();
        }
        tapCell(wrongCell(game));
        driver.wait(1.05s);
        tapCell(wrongCell(game));
        driver.wait(1.1s);
    }
    EXPECT_NE(activity.state(), BaseActivity::State::gamePlay);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(recordedScores().size(), 1u);
}

// The board decides a level a second after the touch; when the clock has run out in that second, the play
// is over and the result brings nothing.
TEST_F(ScratchSniffTest, ALevelDecidedAfterTheTimeOutChangesNothing) {
    waitForTouches();
    tapCell(*nextTarget(game));
    driver.waitUntil([this] { return activity.remainedTime() == 1 && nextTarget(game); });
    driver.wait(0.6s);
    tapCell(*nextTarget(game));
    const int score = activity.score();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    driver.wait(3s);
    EXPECT_EQ(activity.score(), score);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(recordedScores(), std::vector<int>{score});
}

TEST_F(ScratchSniffTest, LevelsPastTheThirdKeepItsBoardAndFitBelowTheDashboard) {
    player->playUntil([this] { return activity.level() == 5; });
    waitForTouches();
    const PlayGround& board = game.playground();
    EXPECT_EQ(board.layout().cols, 4);
    EXPECT_EQ(board.layout().rows, 2);
    EXPECT_EQ(board.scaleX(), 1);
    EXPECT_EQ(board.x(), 128);
    EXPECT_EQ(board.y(), 64 + (scaledHeight() - 64 - 512) / 2);
}

// A failed try of the tutorial deals a new board; the next arrow comes only after a won one.
TEST(ScratchSniffTutorial, AFailedTryDealsANewBoardAndOnlyAWonOneGoesOn) {
    Driver driver({.game = "ScratchSniff"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(1);
    auto* tutorial = driver.find<Tutorial<Game>>();
    ASSERT_NE(tutorial, nullptr);
    const Game& demo = tutorial->demo();
    driver.waitUntil([&] { return tutorial->nextArrow().showing(); });
    driver.tap(tutorial->nextArrow());
    driver.waitUntil([&] { return nextTarget(demo).has_value(); });
    for (int touch = 0; touch < 2; ++touch) {
        driver.tap(demo.playground().frame(wrongCell(demo)));
        driver.wait(1.05s);
    }
    driver.wait(0.2s);
    EXPECT_FALSE(tutorial->nextArrow().visible());
    EXPECT_TRUE(demo.clueCard(0).visible());
    driver.waitUntil([&] { return nextTarget(demo).has_value(); });
    EXPECT_EQ(tutorial->scene(), 2);
    EXPECT_FALSE(tutorial->nextArrow().visible());
    while (const auto target = nextTarget(demo)) {
        driver.tap(demo.playground().frame(*target));
        driver.wait(1.05s);
    }
    driver.waitUntil([&] { return tutorial->nextArrow().visible(); });
}

// The title's five photos stand at their own size in a row along the top, centred at (128 + 256 i, 128).
TEST(ScratchSniffTitle, FivePhotosAtTheirOwnSizeAlongTheTop) {
    inTitleAtEachHeight("ScratchSniff", [&](Driver& driver, double) {
        std::vector<const PhotoFrame*> frames;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            if (const auto* frame = dynamic_cast<const PhotoFrame*>(child.get())) frames.push_back(frame);
        }
        ASSERT_EQ(frames.size(), 5U);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(frames[i]->scaleX(), 1) << "photo " << i;
            EXPECT_EQ(frames[i]->position(), Point(128 + 256 * i, 128)) << "photo " << i;
        }
    });
}

}  // namespace
}  // namespace velko::scratchsniff
