/*
 * Checks the drawn pattern by itself, then the running game, its title and its tutorial. The tests
 * that play go through a fixture which has already started the play, and wait until nextTarget
 * gives a card before they touch the board, since a tap on a board that takes no touches proves
 * nothing about the card. In play, Side::back is the face that shows the pattern and Side::front
 * the one that waits for a touch.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "engine/ui/Button.h"

namespace velko::brainpatterns {
namespace {

TEST(BrainPatternsPattern, DrawsItsTargetsAmongTheCardsAndCountsEachFoundOnce) {
    // The fixed seed makes the draw the same in every run.
    Random random(5);
    const Pattern pattern({.cols = 4, .rows = 3, .targets = 4}, random);
    ASSERT_EQ(pattern.targets().size(), 4u);
    // A set drops duplicates, so a size of 4 means four different cards.
    EXPECT_EQ(std::set<int>(pattern.targets().begin(), pattern.targets().end()).size(), 4u);
    Pattern played = pattern;
    for (const int target : pattern.targets()) {
        EXPECT_FALSE(played.isComplete());
        EXPECT_TRUE(played.pick(target));
        // The second pick of the same target is still right but must not count. After two targets,
        // four picks have been made, and the check at the head of the next pass still finds the
        // pattern incomplete.
        EXPECT_TRUE(played.pick(target));
    }
    EXPECT_TRUE(played.isComplete());
    // The search ends because only 4 of the 12 cards are targets.
    int other = 0;
    while (pattern.isTarget(other)) ++other;
    EXPECT_FALSE(played.pick(other));
}

class BrainPatternsTest : public GameFixture<Game> {
protected:
    BrainPatternsTest() : GameFixture({.game = "BrainPatterns"}) { player->startPlay(); }

    // Returns only when the board takes touches and a target is still to be found.
    void waitForTouches() {
        driver.waitUntil([this] { return nextTarget(game).has_value(); });
    }
};

TEST_F(BrainPatternsTest, ThePatternShowsLongerOnALargerBoard) {
    for (const int level : {1, 2}) {
        // Catches the board while it is still above its place, so that the waits below see the
        // whole showing from its start.
        driver.waitUntil([this, level] { return activity.level() == level && game.playground().y() < 0; });
        const int target = game.playground().pattern().targets().front();
        driver.waitUntil([&] { return game.playground().card(target).side() == FlipCard::Side::back; });
        const Seconds turned = engineTime();
        driver.waitUntil([&] { return game.playground().card(target).side() == FlipCard::Side::front; });
        // The time grows with the number of cells: 9 cells show for 0.8 s, 54 for 4.8 s.
        const Seconds shown = 0.8s * game.playground().layout().cells() / 9;
        EXPECT_NEAR((engineTime() - turned - shown).count(), 0, 0.05) << "level " << level;
        // Finishes the level, as the next pass waits for the one after it.
        player->playUntil([this, level] { return activity.level() > level; });
    }
}

TEST_F(BrainPatternsTest, NoCardTakesATouchWhileOneTurnsAndAWrongOneDealsTheLevelAgain) {
    waitForTouches();
    // A copy, since the targets are compared again after the level has been dealt anew.
    const std::vector<int> before = game.playground().pattern().targets();
    const int wrong = missedCard(game);
    driver.tap(game.playground().card(wrong));
    // This tap lands while the wrong card turns, so even a true target must stay unfound.
    driver.tap(game.playground().card(before.front()).stageBounds().center());
    EXPECT_FALSE(game.playground().pattern().isFound(before.front()));
    driver.wait(0.6s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_FALSE(game.playground().takesTouches());
    waitForTouches();
    EXPECT_EQ(activity.level(), 1);
    // The lists are compared in order, so the same cards drawn in another order would count as
    // different too.
    EXPECT_NE(game.playground().pattern().targets(), before);
}

TEST_F(BrainPatternsTest, AFoundTargetCannotBeTouchedAgain) {
    waitForTouches();
    const int target = *nextTarget(game);
    driver.tap(game.playground().card(target));
    // The board must take touches again first; otherwise the refusal below could come from the
    // board and not from the card.
    waitForTouches();
    EXPECT_EQ(activity.score(), 10);
    EXPECT_FALSE(game.playground().card(target).takesTouches());
}

TEST_F(BrainPatternsTest, LevelsPastTheTenthRepeatItsBoard) {
    player->playUntil([this] { return activity.level() == 11; });
    waitForTouches();
    EXPECT_EQ(game.playground().layout().cells(), 54);
    EXPECT_EQ(game.playground().pattern().targets().size(), 12u);
    // The largest board must still fit the screen's height less 65, with half a unit for rounding.
    EXPECT_LE(game.playground().stageBounds().height, scaledHeight() - 65 + 0.5);
}

// The player may go on before the first pattern of the tutorial has turned back: the next board then starts
// clean, and none of its cards stays turned over.
// The title's two rows of eight pebbles lie at their own size from x 128, centred on the line a quarter down
// the screen, at either height.
TEST(BrainPatternsTitle, TwoRowsOfEightAtTheirOwnSizeCentredOnTheQuarterLine) {
    inTitleAtEachHeight("BrainPatterns", [&](Driver& driver, double height) {
        const PlayGround* board = driver.find<PlayGround>();
        ASSERT_NE(board, nullptr);
        const Point topLeft = board->toStage({0, 0});
        EXPECT_NEAR(topLeft.x, 128, 0.01);
        // At a height of 720 the line lies at 180 and the rows start at 180 - 128 = 52.
        EXPECT_NEAR(topLeft.y, std::floor(height / 4) - 128, 0.01);
        // The distance between two mapped corners gives the scale apart from the place: 1024 must
        // stay 1024.
        EXPECT_NEAR(board->toStage({1024, 256}).x - topLeft.x, 1024, 0.01) << "unscaled";
        EXPECT_NEAR(board->toStage({1024, 256}).y - topLeft.y, 256, 0.01) << "unscaled";
    });
}

// The title's crab and starfish lie once each in the margins, clear of the cells of both rows and behind
// them.
TEST(BrainPatternsTitle, TheCrabAndTheStarfishLieClearOfThePebbles) {
    inTitleAtEachHeight("BrainPatterns", [&](Driver& driver, double height) {
        // The box that the test above finds for the two rows.
        const Rect rows{128, std::floor(height / 4) - 128, 1024, 256};
        for (const std::string name : {"title_crab", "title_starfish"}) {
            const std::vector<Rect> boxes = titleDrawings(driver, name);
            ASSERT_EQ(boxes.size(), 1U) << name;
            EXPECT_FALSE(boxes[0].intersects(rows)) << name;
            EXPECT_GE(boxes[0].y, 64) << name << " stays below the back control";
            EXPECT_LE(boxes[0].bottom(), std::floor(height / 4)) << name << " lies on the shore";
        }
    });
}

TEST(BrainPatternsTutorial, AnEarlyNextLeavesNoStalePatternOnTheNewBoard) {
    Driver driver({.game = "BrainPatterns"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(1);
    auto* tutorial = driver.find<Tutorial<Game>>();
    ASSERT_NE(tutorial, nullptr);
    const Game& demo = tutorial->demo();
    const int target = demo.playground().pattern().targets().front();
    driver.waitUntil([&] { return demo.playground().card(target).side() == FlipCard::Side::back; });
    // Goes on while the pattern still lies turned over, which is the case under test.
    driver.wait(0.4s);
    driver.tap(tutorial->nextArrow());
    driver.wait(3s);
    // The new board must already wait for a touch; before that, cards turned for its own pattern
    // would be no fault.
    ASSERT_TRUE(nextTarget(demo));
    // Looks at all the cards, not just the targets, as a card left over from the old pattern may
    // be none of the new one.
    for (int card = 0; card < demo.playground().layout().cells(); ++card) {
        EXPECT_EQ(demo.playground().card(card).side(), FlipCard::Side::front) << card;
    }
}

}  // namespace
}  // namespace velko::brainpatterns
