/*
 * Checks VizAd's title, the dealing of its problems, its play and its tutorial. The problem tests
 * need no screen and draw from fixed seeds, so a failure repeats. The play tests start the game in
 * their fixture and tap trays through the driver, then read the score, the level and the
 * selection. Those that pick trays first wait until a problem has come to rest. The tutorial tests
 * start no play and work on the demo game found on the screen.
 */
#include <set>
#include <tuple>

#include "activity/GameFixture.h"
#include "activity/composition/vizad/Game.h"
#include "app/view/base/BaseTitle.h"
#include "engine/ui/Button.h"

namespace velko::vizad {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The title's basket shows 25 at three quarters of its own width across, and trays of 9 and of 16 stand at
// two and three of its widths, all at their own size on the line a quarter of the way down.
TEST(VizAdTitle, TheBasketAndTwoTraysStandOnTheQuarterLineAtTheirOwnSize) {
    inTitleAtEachHeight("VizAd", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const ProblemCard* basket = driver.findIn<ProblemCard>(picture);
        ASSERT_NE(basket, nullptr);
        const double width = basket->width();
        // The line lies at 180 on a screen 720 high and at 240 on one of 960.
        const double line = std::floor(height / 4);
        EXPECT_EQ(basket->value(), 25);
        EXPECT_NEAR(basket->toStage(basket->pivot()).x, 0.75 * width, 0.01);
        EXPECT_NEAR(basket->toStage(basket->pivot()).y, line, 0.01);
        // One unit along the basket's own x axis must be one on the stage; at a scale of 0.9 the
        // difference would be 0.9.
        EXPECT_NEAR(basket->toStage({1, 0}).x - basket->toStage().x, 1, 1e-9);
        std::vector<const NumberCard*> trays;
        for (const NumberCard* tray : driver.findAll<NumberCard>()) {
            // Trays outside the title's picture do not count.
            if (picture.contains(*tray)) trays.push_back(tray);
        }
        ASSERT_EQ(trays.size(), 2U);
        // The trays are told apart by the order in which they were found: the one of 9 first, then
        // the one of 16.
        for (const auto& [tray, count, widths] :
             {std::tuple{trays[0], 9, 2.0}, std::tuple{trays[1], 16, 3.0}}) {
            SCOPED_TRACE(count);
            EXPECT_EQ(tray->value(), count);
            EXPECT_NEAR(tray->toStage(tray->pivot()).x, widths * width, 0.01);
            EXPECT_NEAR(tray->toStage(tray->pivot()).y, line, 0.01);
            EXPECT_NEAR(tray->toStage({1, 0}).x - tray->toStage().x, 1, 1e-9);
        }
    });
}

TEST(VizAdProblems, EveryDealHasFourDistinctCountsAndARightPairOfUnequalOnes) {
    Random random(7);
    for (int target = MIN_TARGET; target <= MAX_TARGET; ++target) {
        for (int deal = 0; deal < 200; ++deal) {
            const Problem problem = dealProblem(target, random);
            ASSERT_EQ(problem.target, target);
            // The set drops duplicates, so it has the full size only if the counts all differ.
            const std::set<int> counts(problem.values.begin(), problem.values.end());
            ASSERT_EQ(counts.size(), NUM_EXAMPLES) << "target " << target;
            ASSERT_GE(*counts.begin(), 1);
            // A count equal to the target would leave nothing for its partner.
            ASSERT_LE(*counts.rbegin(), target - 1);
            const auto [first, second] = problem.answer();
            // As the counts are distinct by now, this fails only if the answer names one slot
            // twice, such as 4 and 4 for a target of 8.
            ASSERT_NE(problem.values[first], problem.values[second]);
        }
    }
}

TEST(VizAdProblems, FiveIsDealtAsOneToFourWithTwoRightPairs) {
    Random random(3);
    const Problem problem = dealProblem(5, random);
    // Only four counts lie between 1 and 4, so the deal has no choice but their order; 1 + 4 and 2
    // + 3 both make five.
    EXPECT_THAT(problem.values, UnorderedElementsAre(1, 2, 3, 4));
    int rightPairs = 0;
    for (int first = 0; first < NUM_EXAMPLES; ++first) {
        // Starting after the first slot meets each pair once and never pairs a slot with itself.
        for (int second = first + 1; second < NUM_EXAMPLES; ++second)
            rightPairs += problem.isRight(first, second);
    }
    EXPECT_EQ(rightPairs, 2);
}

TEST(VizAdProblems, TheTargetsComeRoundInOneOrderOfAllSixteen) {
    Random random(11);
    Problems problems(random);
    std::vector<int> round;
    for (int i = 0; i < 16; ++i) round.push_back(problems.next(random).target);
    // Sixteen draws with sixteen different targets leave no room for a repeat within the round.
    EXPECT_EQ(std::set<int>(round.begin(), round.end()).size(), 16U);
    // Two more rounds: the seventeenth draw must give the first target again, and so on in the
    // same order.
    for (int i = 0; i < 32; ++i) ASSERT_EQ(problems.next(random).target, round[i % 16]);
}

class VizAdTest : public GameFixture<Game> {
protected:
    VizAdTest() : GameFixture({.game = "VizAd"}) { player->startPlay(); }

    void waitForProblem() {
        // Looks only at the last tray, and so takes the others to be at rest by then.
        driver.waitUntil([this] { return game.isPlaying() && !game.card(NUM_EXAMPLES - 1).isTweening(); });
    }
    /// A pair of slots that does not make the target.
    std::array<int, 2> wrongPair() const {
        for (int first = 0; first < NUM_EXAMPLES; ++first) {
            for (int second = first + 1; second < NUM_EXAMPLES; ++second) {
                if (!game.problem().isRight(first, second)) return {first, second};
            }
        }
        // Not expected even for a target of five, where two of the six pairs are right and four
        // are wrong.
        throw std::logic_error("every pair is right");
    }
    void pick(std::array<int, 2> pair) {
        for (const int slot : pair) {
            driver.tap(game.card(slot));
            driver.wait(0.2s);
        }
    }
};

TEST_F(VizAdTest, APairIsJudgedAtOnceAndTheScoreNeverFallsBelowZero) {
    waitForProblem();
    pick(wrongPair());
    driver.waitForText("-5", 0.5s);
    // The loss of 5 is shown on the screen, but the score stays at its floor of zero.
    EXPECT_EQ(activity.score(), 0);
    // A wrong pair too moves the game on to the next level.
    EXPECT_EQ(activity.level(), 2);

    waitForProblem();
    pick(game.problem().answer());
    // Ten and not five: the loss taken at zero is not carried over as a debt.
    driver.waitForText("SCORE  10", 0.5s);
    waitForProblem();
    EXPECT_EQ(activity.level(), 3);
    driver.waitForText("LEVEL  3", 0.1s);
}

TEST_F(VizAdTest, TouchingThePickedTrayAgainUnpicksItAndJudgesNothing) {
    waitForProblem();
    driver.tap(game.card(0));
    driver.wait(0.2s);
    EXPECT_EQ(game.selected(), 0);
    EXPECT_TRUE(game.card(0).picked());
    driver.tap(game.card(0));
    driver.wait(0.2s);
    EXPECT_EQ(game.selected(), std::nullopt);
    EXPECT_FALSE(game.card(0).picked());
    EXPECT_TRUE(game.isPlaying());
    // A judged pair, right or wrong, would have raised the level.
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(VizAdTest, TouchesBetweenTwoProblemsAreIgnored) {
    waitForProblem();
    pick(game.problem().answer());
    // With the wait inside the pick this is half a second after the second touch, when the next
    // problem is not yet open.
    driver.wait(0.3s);
    ASSERT_FALSE(game.isPlaying());
    driver.tap(game.card(2));
    EXPECT_EQ(game.selected(), std::nullopt);
    // A tray that ignores the touch must not change its size either.
    EXPECT_EQ(game.card(2).scaleX(), 1);
    driver.wait(1.5s);
    // One level and ten points come from the right pair alone, so the touch in between added
    // nothing.
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.score(), 10);
}

TEST_F(VizAdTest, ATrayPickedAsTheTimeRunsOutIsNotPickedInTheReplay) {
    // Brings the game close to its end without a touch, so that the single pick below is still
    // open when the time runs out.
    driver.wait(89s);
    waitForProblem();
    driver.tap(game.card(1));
    ASSERT_EQ(game.selected(), 1);
    player->playToTheEnd();
    // No pair was judged, yet a score of 5 is recorded.
    EXPECT_THAT(recordedScores(), ElementsAre(5));

    // The replay runs in the same fixture, so a pick left over from the first game would show
    // here.
    player->startPlay();
    waitForProblem();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(game.selected(), std::nullopt);
    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) EXPECT_FALSE(game.card(slot).picked());
}

TEST_F(VizAdTest, ATrayLaysItsFruitOutInRowsOfFiveAroundItsMiddle) {
    NumberCard& card = *activity.add<NumberCard>();
    // Nineteen fruits make three rows of five and a last one of four.
    card.update(19, 1);
    // Keyed by height, so the rows come out from top to bottom and the short one last.
    std::map<double, int> rows;
    // Starts as an empty rectangle at the card's middle, since one at the origin would stretch the
    // union to the corner.
    Rect items = Rect::around(card.localBounds().center(), {});
    // Relies on the card's last child being the one that holds the fruits.
    for (const Ptr<Node>& item : card.children().back()->children()) {
        ++rows[item->y()];
        items = items.united(item->boundsIn(card));
    }
    EXPECT_THAT(rows, ElementsAre(testing::Pair(testing::_, 5), testing::Pair(testing::_, 5),
                                  testing::Pair(testing::_, 5), testing::Pair(testing::_, 4)));
    EXPECT_NEAR(items.center().x, NumberCard::SIZE.width / 2, 0.5);
    EXPECT_NEAR(items.center().y, NumberCard::SIZE.height / 2, 0.5);
    // Five fruits 50 wide at steps of 55 span four steps and one width: 270.
    EXPECT_NEAR(items.width, 4 * 55 + 50, 0.5);
}

class VizAdTutorialTest : public GameFixture<Game> {
protected:
    // Play is not started here, so that each test can enter the tutorial at the scene it needs.
    VizAdTutorialTest() : GameFixture({.game = "VizAd"}) {}
};

TEST_F(VizAdTutorialTest, AWrongPairDealsAgainAndOnlyARightOneLeadsOn) {
    player->takeTutorial(2);
    Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    driver.waitUntil([&demo] { return demo.isPlaying() && !demo.card(NUM_EXAMPLES - 1).isTweening(); });
    std::array<int, 2> wrong{};
    for (int first = 0; first < NUM_EXAMPLES; ++first) {
        for (int second = first + 1; second < NUM_EXAMPLES; ++second) {
            // The loops run on to the end, so the last wrong pair is the one kept.
            if (!demo.problem().isRight(first, second)) wrong = {first, second};
        }
    }
    // Called to take away the sounds heard so far, so that the next call returns those of the taps
    // alone.
    driver.sounds();
    for (const int slot : wrong) driver.tap(demo.card(slot));
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    // The same scene must deal a new problem within three seconds.
    driver.waitUntil([&demo] { return demo.isPlaying() && !demo.card(NUM_EXAMPLES - 1).isTweening(); }, 3s);
    EXPECT_EQ(tutorial.scene(), 2);
    // The hidden arrow leaves a right pair as the way on.
    EXPECT_FALSE(tutorial.nextArrow().visible());

    for (const int slot : demo.problem().answer()) driver.tap(demo.card(slot));
    driver.wait(1.5s);
    EXPECT_EQ(tutorial.scene(), 3);
}

// The first problem flies in with the first message, which speaks of it, but only the second scene lets it be
// played: a right pair touched in the first does nothing.
TEST_F(VizAdTutorialTest, TheFirstSceneShowsItsProblemButTakesNoTouches) {
    player->takeTutorial(1);
    Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    // The demo counts as playing in the first scene too, so its state alone does not tell whether
    // touches are taken.
    driver.waitUntil([&demo] { return demo.isPlaying() && !demo.card(NUM_EXAMPLES - 1).isTweening(); });
    ASSERT_EQ(tutorial.scene(), 1);
    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) EXPECT_TRUE(demo.card(slot).showing());
    driver.sounds();
    // At the trays' middles: the driver's own tap of a node would refuse one that takes no touch.
    for (const int slot : demo.problem().answer()) driver.tap(demo.card(slot).stageBounds().center());
    // As long as the wait after which a right pair in the second scene has led on.
    driver.wait(1.5s);
    EXPECT_THAT(driver.sounds(), testing::IsEmpty());
    EXPECT_EQ(tutorial.scene(), 1);
    // Here the arrow leads on, unlike in the second scene.
    EXPECT_TRUE(tutorial.nextArrow().visible());
}

}  // namespace
}  // namespace velko::vizad
