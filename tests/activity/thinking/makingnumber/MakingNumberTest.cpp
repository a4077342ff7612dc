/*
 * Checks the number train from its arithmetic up to the played screen. The plain tests call the
 * problem maker, the fitting helpers and Cargo directly, with seeded random numbers so that each
 * run repeats the same draws. Most fixture tests let the scripted player solve the first problem
 * for 50 points, then take over with taps of their own and compare scores, sounds and link states.
 * solve() serves both halves: it proves that problems can be solved, and it supplies the taps that
 * finish the tutorial's example.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

#include <set>

namespace velko::makingnumber {
namespace {

// Each list starts with 1 and rises. An odd prime's square left over at the end stays one factor,
// so 36 gives 1, 2, 2, 9, while 45 gives 3, 3, 5 because the 5 is still to come after the threes.
TEST(MakingNumberProblems, FactorListsKeepTheirProduct) {
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {9, {1, 9}},        {18, {1, 2, 9}},  {25, {1, 25}},        {36, {1, 2, 2, 9}},
        {49, {1, 49}},      {50, {1, 2, 25}}, {100, {1, 2, 2, 25}}, {12, {1, 2, 2, 3}},
        {45, {1, 3, 3, 5}}, {14, {1, 2, 7}},  {11, {1, 11}},        {2, {1, 2}}};
    for (const auto& [n, factors] : cases) EXPECT_EQ(primeFactorization(n), factors) << n;
}

// The helpers change an operand in place until the step has an allowed result. The choice among
// candidates is random, so each case runs 20 times and checks membership; it does not require that
// every allowed value turns up.
TEST(MakingNumberProblems, StepsAreAdjustedToComeOutWhole) {
    Random random(7);
    struct Case {
        int operand, a, b;
        std::vector<int> allowed;
    };
    // For a division, a becomes a multiple of b: 3 and 4 allow 4 or 8. For a subtraction, a ends
    // at or above b and at most 10, so 4 and 6 allow 7 to 10.
    for (const Case& c : std::vector<Case>{{DIVIDE_OPERAND, 3, 4, {4, 8}},
                                           {DIVIDE_OPERAND, 9, 4, {8}},
                                           {DIVIDE_OPERAND, 2, 7, {7}},
                                           {SUBTRACT_OPERAND, 3, 10, {10}},
                                           {SUBTRACT_OPERAND, 4, 6, {7, 8, 9, 10}}}) {
        for (int trial = 0; trial < 20; ++trial) {
            // A fresh copy for each trial, since the call overwrites its argument and a fitted
            // value would need no more fitting.
            int a = c.a;
            fitFirstStep(c.operand, a, c.b, random);
            EXPECT_THAT(c.allowed, testing::Contains(a)) << c.a << " and " << c.b;
        }
    }
    struct Second {
        int r, c;
        std::vector<int> allowed;
    };
    // A divisor that already divides stays, as in 0 / 6, 12 / 4 and 8 / 8. Otherwise it is
    // replaced from the factors of r: 12 / 5 allows 2 or 3, and 7 / 3 allows only 7, not the
    // trivial 1.
    for (const Second& s : std::vector<Second>{{0, 6, {6}},
                                               {1, 6, {1}},
                                               {7, 3, {7}},
                                               {25, 3, {25}},
                                               {12, 5, {2, 3}},
                                               {12, 4, {4}},
                                               {8, 8, {8}}}) {
        for (int trial = 0; trial < 20; ++trial) {
            int c = s.c;
            fitSecondStep(DIVIDE_OPERAND, s.r, c, random);
            EXPECT_THAT(s.allowed, testing::Contains(c)) << s.r << " / " << s.c;
        }
    }
}

// The stored numbers must give the target in their own order, while solve() gets them rotated, as
// b, c, a and as c, a, b. It may answer with any solution, not just the one the problem was made
// from.
TEST(MakingNumberProblems, TenDifferentPairsEachSolvableFromEitherOrderShown) {
    Random random(3);
    for (int game = 0; game < 50; ++game) {
        const std::vector<Problem> problems = makeProblems(random);
        ASSERT_EQ(problems.size(), NO_PROBLEMS);
        // The set drops duplicates, so it reaches NO_PROBLEMS only if no two problems share both
        // operators in the same order.
        std::set<std::pair<int, int>> pairs;
        for (const Problem& problem : problems) {
            pairs.emplace(problem.first, problem.second);
            const auto [a, b, c] = problem.numbers;
            EXPECT_EQ(combine(combine(a, problem.first, b).value(), problem.second, c), problem.target);
            for (const std::array<int, 3> shown : {std::array{b, c, a}, std::array{c, a, b}})
                EXPECT_FALSE(solve(Cargo(shown), problem.target).empty());
        }
        EXPECT_EQ(pairs.size(), NO_PROBLEMS);
        // The two operators are packed like decimal digits, so ADD_OPERAND * 11 stands for an
        // addition followed by another.
        EXPECT_NE(problems[0].first * 10 + problems[0].second, ADD_OPERAND * 11) << "never + and + first";
    }
}

// The first result lands in the middle box and disables the outer box it used. Where the last one
// lands depends on the link: (2 + 3) x 4 ends in box 2 with 20, but 2 + (3 x 4) stays in box 1
// with 14. Callers must therefore read the result from Applied::box.
TEST(MakingNumberCargo, ResultsGoToTheMiddleFirstAndToTheRightLast) {
    Cargo first({2, 3, 4});
    EXPECT_EQ(first.apply(0, ADD_OPERAND).box, 1);
    EXPECT_EQ(first.value(1), 5);
    EXPECT_FALSE(first.enabled(0));
    const Applied last = first.apply(1, MULTIPLY_OPERAND);
    EXPECT_TRUE(last.complete);
    EXPECT_EQ(first.value(last.box), 20);
    EXPECT_EQ(last.box, 2);

    Cargo other({2, 3, 4});
    other.apply(1, MULTIPLY_OPERAND);
    EXPECT_EQ(other.value(1), 12);
    EXPECT_FALSE(other.enabled(2));
    const Applied then = other.apply(0, ADD_OPERAND);
    EXPECT_EQ(then.box, 1);
    EXPECT_EQ(other.value(1), 14);

    // 5 - 5 puts 0 in the middle, so 4 / 0 is rejected. The link keeps that state until reopen(),
    // and the operands are not changed.
    Cargo zero({4, 5, 5});
    zero.apply(1, SUBTRACT_OPERAND);
    EXPECT_TRUE(zero.apply(0, DIVIDE_OPERAND).rejected) << "4 / 0";
    EXPECT_EQ(zero.link(0), LinkState::rejected);
    zero.reopen(0);
    EXPECT_EQ(zero.link(0), LinkState::open);
    EXPECT_EQ(zero.value(0), 4);

    // 9 / 3 leaves 3 in box 1, the exchange makes the boxes read 2 and 3, and 2 - 3 gives -1.
    // Negative results are accepted, and a result can be exchanged like any other number.
    Cargo negative({9, 3, 2});
    negative.apply(0, DIVIDE_OPERAND);
    negative.exchange(1, 2);
    negative.apply(1, SUBTRACT_OPERAND);
    EXPECT_EQ(negative.value(2), -1);
}

class MakingNumberTest : public GameFixture<Game> {
protected:
    MakingNumberTest() : GameFixture({.game = "MakingNumber"}) {}

    const Train& train() const { return game.scene().train(); }
    // The tap helpers work in stage coordinates. A link's joint centre is in the link's own space,
    // so tapLink() converts it first.
    void tapBox(int index) { driver.tap(train().box(index).stageBounds().center()); }
    void tapLink(int index) { driver.tap(train().link(index).toStage(train().link(index).jointCenter())); }
    void tapTool(int operand) { driver.tap(game.toolBox().buttonCenter(operand)); }
    // A new level can start while the train is still moving, so tests that tap its boxes or links
    // wait here first.
    void waitForTrain() {
        driver.waitUntil([this] { return game.scene().trainStands(); });
    }
};

// The scripted player's first solution leaves 50 points, so one wrong answer must bring the score
// to 45.
TEST_F(MakingNumberTest, AWrongAnswerCostsFiveAndSetsTheTrainUpAgain) {
    player->playUntil([this] { return activity.level() == 2; });
    waitForTrain();
    const Board board = game.scene().board();
    // Two operators chosen before their links, such that the answer is wrong.
    std::optional<std::pair<int, int>> wrong;
    // Division is left out so that neither trial step can be rejected. Both steps use the order
    // tapped below, link 0 and then link 1, and board[3] is the target to miss.
    for (int p = ADD_OPERAND; p <= MULTIPLY_OPERAND && !wrong; ++p) {
        for (int q = ADD_OPERAND; q <= MULTIPLY_OPERAND && !wrong; ++q) {
            Cargo trial({board[0], board[1], board[2]});
            trial.apply(0, p);
            if (trial.value(trial.apply(1, q).box) != board[3]) wrong = {p, q};
        }
    }
    // Stops the test if every pair of these operators happens to make the target.
    ASSERT_TRUE(wrong);
    // Drops the sounds of the play so far, so that the check below sees just this test's taps.
    driver.sounds();
    // The operator is chosen before its link here; the division test below goes the other way
    // round, and either order must apply the step.
    tapTool(wrong->first);
    tapLink(0);
    tapTool(wrong->second);
    tapTool(wrong->second);  // the same button again ends its selection
    EXPECT_EQ(game.toolBox().operand(), NO_OPERAND);
    tapTool(wrong->second);
    tapLink(1);
    EXPECT_TRUE(train().cargo().complete());
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("waterdrip", "waterdrip")) << "the links' taps alone";
    // The penalty text marks the point by which the score has dropped and the numbers and links
    // are back at their start.
    driver.waitForText("-5", 1.5s);
    EXPECT_EQ(activity.score(), 45);
    EXPECT_EQ(train().cargo().value(0), board[0]);
    EXPECT_EQ(train().cargo().link(0), LinkState::open);
    EXPECT_EQ(train().cargo().link(1), LinkState::open);
    EXPECT_TRUE(game.scene().trainStands());
}

// Ten problems at 50 points make 500, and whatever lies above that must equal the seconds left.
// The replay is compared by its whole list of targets, so a single target may recur.
TEST_F(MakingNumberTest, TenSolvedProblemsAddTheSecondsLeftAndAReplayBringsNewOnes) {
    const auto targets = [this] {
        std::vector<int> all;
        for (const Problem& problem : game.problems()) all.push_back(problem.target);
        return all;
    };
    const std::vector<int> first = targets();
    player->playToTheEnd();
    const std::vector<int> scores = recordedScores();
    ASSERT_EQ(scores.size(), 1);
    EXPECT_GT(scores[0], 10 * 50);
    EXPECT_EQ(scores[0] - 10 * 50, activity.remainedTime());
    player->startPlay();
    EXPECT_NE(targets(), first);
}

// At level 2 the current problem is problems()[1]. The sign must change within 2 seconds while the
// old train is still moving; only when a train stands again do its boxes have to match the new
// board.
TEST_F(MakingNumberTest, TheNextProblemComesWhileTheTrainLeaves) {
    player->playUntil([this] { return activity.level() == 2; });
    // One second after the success the sign has the new target, though the train still drives off.
    driver.waitUntil([this] { return game.scene().signText() == std::to_string(game.problems()[1].target); },
                     2s);
    EXPECT_FALSE(game.scene().trainStands());
    driver.waitUntil([this] { return game.scene().trainStands(); }, 4s);
    const Board board = game.scene().board();
    EXPECT_EQ(train().cargo().value(0), board[0]);
    EXPECT_EQ(board[3], game.problems()[1].target);
}

TEST_F(MakingNumberTest, ADivisionThatIsNotWholeCostsFiveAndOpensItsLinkAgain) {
    player->playUntil([this] { return activity.level() == 2; });
    waitForTrain();
    const Cargo& cargo = train().cargo();
    // Exchange the first two boxes if that makes the division come out whole.
    if (cargo.value(1) != 0 && cargo.value(0) % cargo.value(1) == 0) {
        // Tapping two boxes one after the other exchanges them: 8 and 4 become 4 and 8, which no
        // longer divides whole.
        tapBox(0);
        tapBox(1);
    }
    // Equal numbers divide in either order, so the exchange would not help and the test stops
    // here. Zero is tested before the remainder because % by zero is undefined.
    ASSERT_FALSE(cargo.value(1) != 0 && cargo.value(0) % cargo.value(1) == 0);
    // Copied now, because cargo is a reference to the live train and would later show the changed
    // state.
    const std::array<int, 3> before{cargo.value(0), cargo.value(1), cargo.value(2)};
    driver.sounds();
    tapLink(0);
    tapTool(DIVIDE_OPERAND);
    // Two stages are checked: first the rejected link still showing its operator, then, once the
    // penalty has appeared, an open link that takes touches over unchanged numbers.
    EXPECT_EQ(cargo.link(0), LinkState::rejected);
    EXPECT_TRUE(train().link(0).showsOperand());
    driver.waitForText("-5", 1s);
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    EXPECT_EQ(activity.score(), 45);
    EXPECT_EQ(cargo.link(0), LinkState::open);
    EXPECT_TRUE(train().link(0).takesTouches());
    EXPECT_EQ((std::array<int, 3>{cargo.value(0), cargo.value(1), cargo.value(2)}), before);
}

// The demo is a game of its own inside the instruction, so taps go to its train and toolbox, and
// the activity's score must stay 0 throughout.
TEST_F(MakingNumberTest, TheTutorialsMistakesCostNothingAndItsExampleIsSolved) {
    player->takeTutorial(2);
    auto& instruction = *driver.find<BaseInstruction>();
    // A cast to a reference throws when the demo is not this game, so a wrong type cannot go on as
    // a null pointer.
    const Game& demo = dynamic_cast<Game&>(instruction.demo());
    const Train& example = demo.scene().train();
    driver.waitUntil([&] { return demo.scene().trainStands(); }, 5s);
    // Finds the point for a step as Player::pointOf() does, which is private and so cannot be used
    // here.
    const auto tap = [&](Step step) {
        const Point at = step.kind == Step::Kind::box ? example.box(step.index).stageBounds().center()
                         : step.kind == Step::Kind::link
                             ? example.link(step.index).toStage(example.link(step.index).jointCenter())
                             : demo.toolBox().buttonCenter(step.index);
        driver.tap(at);
    };
    driver.sounds();
    // 1 / 2 does not divide; 1 x 2 - 3 is wrong.
    tap({Step::Kind::link, 0});
    tap({Step::Kind::tool, DIVIDE_OPERAND});
    // Gives the rejected link time to open again before it is tapped anew.
    driver.wait(0.7s);
    EXPECT_EQ(example.cargo().link(0), LinkState::open);
    tap({Step::Kind::link, 0});
    tap({Step::Kind::tool, MULTIPLY_OPERAND});
    tap({Step::Kind::link, 1});
    tap({Step::Kind::tool, SUBTRACT_OPERAND});
    driver.wait(1.2s);
    // 1 x 2 had put 2 in the middle and 2 - 3 then made -1. The box reads 2 again because the
    // reset restores the starting numbers, which are also 1, 2, 3.
    EXPECT_EQ(example.cargo().value(1), 2);
    EXPECT_EQ(example.cargo().link(1), LinkState::open);
    // Only the three taps on links sound; the operator buttons are silent.
    EXPECT_EQ(driver.sounds(), std::vector<std::string>(3, "waterdrip"));
    EXPECT_FALSE(instruction.nextArrow().visible());
    // solve() returns the whole list before the first tap, so the cargo changing underneath does
    // not affect it. For 1, 2, 3 and 9 it finds (1 + 2) x 3.
    for (const Step& step : solve(example.cargo(), 9)) tap(step);
    driver.waitUntil([&] { return instruction.nextArrow().visible(); }, 3s);
    EXPECT_EQ(activity.score(), 0);
}

// The title's sign stands at its own size at the left edge on the rails, and the train at its own size beside
// it, its bottom-left corner at the sign's width on the rails' foot, a quarter down the screen.
TEST(MakingNumberTitle, TheSignAndTheTrainStandAtTheirOwnSizeFromTheLeftEdge) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "MakingNumber", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Train* train = driver.findIn<Train>(picture);
        ASSERT_NE(train, nullptr) << height;
        const double foot = std::floor(height / 4);
        std::vector<const Image*> signs;
        for (const Image* image : driver.findAll<Image>()) {
            // Pictures inside the train are skipped. The others must all end at the foot, and the
            // one narrower than the 1280 stage is taken as the sign.
            if (!picture.contains(*image) || train->contains(*image)) continue;
            const Rect at = image->stageBounds();
            EXPECT_NEAR(at.bottom(), foot, 1e-6) << height;
            if (at.width < 1280) signs.push_back(image);
        }
        ASSERT_EQ(signs.size(), 1U) << height << ": the sign beside the rails";
        const Rect sign = signs.front()->stageBounds();
        EXPECT_NEAR(sign.x, 0, 1e-6) << height;
        EXPECT_NEAR(sign.width, signs.front()->texture().size().width, 1e-6) << height;
        EXPECT_NEAR(sign.height, signs.front()->texture().size().height, 1e-6) << height;
        // The train's position is given in its parent's space, so the parent converts it.
        const Point corner = train->parent()->toStage(train->position());
        EXPECT_NEAR(corner.x, sign.width, 1e-6) << height;
        EXPECT_NEAR(corner.y, foot, 1e-6) << height;
        // One unit across in the train must be one unit on the stage, which means that it is drawn
        // unscaled.
        EXPECT_NEAR(train->toStage({1, 0}).x - train->toStage({}).x, 1, 1e-9) << height;
    }
}

}  // namespace
}  // namespace velko::makingnumber
