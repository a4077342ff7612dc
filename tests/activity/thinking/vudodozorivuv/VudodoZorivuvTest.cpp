/*
 * Checks the giraffe game from its bare rules up to its title screen. The first tests call the
 * pattern, food and pair generators directly with seeded randomness, so they need no driver. The
 * play tests share a fixture that starts a play, lets the scripted player eat until a question
 * comes, and then either lets it go on or steers into a chosen balloon. The rest look at the
 * tutorial's demo, which is a game of its own inside the running activity, and at the layout of
 * tutorial and title at two screen heights.
 */
#include "activity/thinking/vudodozorivuv/Game.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko::vudodozorivuv {
namespace {

using State = BaseActivity::State;

// The rules alone

TEST(VudodoZorivuvPatterns, EachPatternLaysItsSetOutAboutTheMiddle) {
    // The middle and the reach of the patterns: heights run between 360 - 160 = 200 and 360 + 160
    // = 520, and y grows downwards.
    constexpr int C = 360;
    constexpr int A = 160;
    Random random(3);
    const struct {
        Pattern pattern;
        // Only the items that pin a pattern's shape are listed, by their index in the set: the
        // ends of a run, or the points where a wave crosses the middle.
        std::map<int, double> heights;
    } cases[] = {
        {Pattern::sinusoidal, {{0, C}, {5, C}, {10, C}, {15, C}}},
        // Climbing down the screen from c - A to c + 0.8 A, then from 3 A, not from c + A, to 1.2 A.
        {Pattern::sawtooth, {{0, C - A}, {9, C + 0.8 * A}, {10, 3 * A}, {19, 1.2 * A}}},
        {Pattern::pulse,
         {{0, C + A}, {4, C + A}, {5, C}, {9, C}, {10, C - A}, {14, C - A}, {15, C}, {19, C}}},
    };
    for (const auto& [pattern, heights] : cases) {
        const std::vector<double> laid = patternHeights(pattern, C, A, random);
        ASSERT_EQ(laid.size(), NUM_SET);
        for (const auto& [item, y] : heights) EXPECT_NEAR(laid[item], y, 1e-9) << item;
    }
    // The sine repeats after half a set, which the zero crossings listed above can't show by
    // themselves. Item 1 then fixes direction and amplitude: a tenth of a turn, 36 degrees, gives
    // 360 + 160 * 0.588, about 454, so the wave first goes down the screen.
    const std::vector<double> waves = patternHeights(Pattern::sinusoidal, C, A, random);
    for (int i = 0; i < NUM_SET / 2; ++i) EXPECT_NEAR(waves[i], waves[i + NUM_SET / 2], 1e-9) << "two waves";
    EXPECT_NEAR(waves[1], C + A * std::sin(PI / 5), 1e-9);

    // Scattered heights are random, so only their limits can be checked: whole numbers strictly
    // between 200 and 520. The heights of 20 sets are pooled so that the spread can be judged as
    // well.
    std::set<double> scattered;
    for (int set = 0; set < 20; ++set) {
        for (const double y : patternHeights(Pattern::scatter, C, A, random)) {
            EXPECT_EQ(y, std::floor(y));
            EXPECT_GT(y, C - A);
            EXPECT_LT(y, C + A);
            scattered.insert(y);
        }
    }
    // Without these two, a generator that kept close to the middle would pass. Some height must
    // lie below 440 on the screen and some other above 280.
    EXPECT_GT(*scattered.rbegin(), C + A / 2.0);
    EXPECT_LT(*scattered.begin(), C - A / 2.0);
}

TEST(VudodoZorivuvPatterns, EachCycleRunsEveryPatternOnceInAMovedOrder) {
    Random random(11);
    FoodStream stream(8, 360, 160);
    // One stream serves all fifty cycles, so the rules must also hold where one cycle passes into
    // the next, not just after a fresh start.
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::vector<Pattern> order;
        for (int set = 0; set < 4; ++set) {
            const std::vector<Food> food = stream.nextSet(random);
            ASSERT_EQ(food.size(), NUM_SET);
            // lastPattern() tells of the set just dealt, so it has to be read before the next call
            // to nextSet().
            order.push_back(stream.lastPattern());
            // The pictures come from shuffled decks of all eight.
            for (int deck = 0; deck < NUM_SET; deck += 8) {
                std::set<int> dealt;
                for (int i = deck; i < std::min(deck + 8, NUM_SET); ++i) dealt.insert(food[i].picture);
                // The last deck of a set may be cut short: a set of 20 would hold two full decks
                // and then 4 pictures. Those too must differ among themselves, though they may
                // repeat pictures of the decks before.
                EXPECT_EQ(std::ssize(dealt), std::min(8, NUM_SET - deck));
            }
        }
        // Four different patterns in four sets means that none is left out or repeated within the
        // cycle.
        EXPECT_EQ(std::set(order.begin(), order.end()).size(), 4U);
        // The shuffle moves every element.
        for (int place = 0; place < 4; ++place) EXPECT_NE(order[place], ALL_PATTERNS[place]);
    }
}

TEST(VudodoZorivuvPatterns, EveryPairOfKindsComesInTurnAndMaySwap) {
    Random random(5);
    const std::vector<std::string> types{"airplane", "ball", "cloth", "insect", "kitchen", "paint", "plant"};
    Candidates candidates(types, random);
    // Puts the two names in alphabetical order, so that a pair and its swapped form count as one.
    // std::minmax returns references into the pair, which must therefore outlive the result;
    // inserting into the set copies the strings.
    const auto unordered = [](const Pair& pair) { return std::minmax(pair.odd, pair.other); };
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<Pair> dealt;
    bool swapped = false;
    // Seven kinds make 7 * 6 / 2 = 21 unordered pairs, so 21 turns must show each of them exactly
    // once.
    for (int turn = 0; turn < 21; ++turn) {
        dealt.push_back(candidates.next(random));
        seen.insert(unordered(dealt.back()));
        swapped = swapped || dealt.back().odd > dealt.back().other;
    }
    EXPECT_EQ(seen.size(), 21U);
    EXPECT_TRUE(swapped);
    // The 22nd deal begins the round again with the pair that came first, though perhaps with its
    // two kinds swapped.
    const Pair again = candidates.next(random);
    EXPECT_EQ(unordered(again), unordered(dealt.front()));
    // A pair keeps the order it was last dealt in.
    EXPECT_EQ(candidates.pairs().front(), again);
}

// The three answers stand whole below the dashboard, with air between them and its boxes and between them and
// the bottom edge, and clear of the score board once they have come in, at both heights; the giraffe can
// still fly into each of them, and they still stand one above another, the lowest first.
TEST(VudodoZorivuvLayout, TheAnswerBalloonsStandBelowTheDashboardAtBothHeights) {
    // The air asked for, in stage units. Inflating by its negative below takes 4 off the room's
    // top and bottom and leaves the sides alone.
    constexpr double AIR = 4;
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "VudodoZorivuv", .size = {1280, height}});
        const auto player = ScriptedPlayer::forRunningGame(driver);
        player->startPlay();
        const PlayGround& ground = dynamic_cast<Game&>(runningActivity().game()).playground();
        player->playUntil([&ground] { return ground.isProblemMode(); });
        // The balloons are still moving in when the question begins; their bounds mean nothing for
        // this test until that animation is over.
        driver.wait(PlayGround::ANIM_TIME);
        const Rect room = belowDashboard().inflated(0, -AIR);
        // She can't come nearer to the top or bottom than half her height, so these are the limits
        // of her own centre, not of the balloons.
        const double highest = std::floor(ground.hero().height() / 2);
        const double lowest = height - highest;
        for (const auto& balloon : ground.answers()) {
            EXPECT_TRUE(room.contains(balloon->stageBounds())) << "at " << balloon->y();
            EXPECT_FALSE(balloon->stageBounds().intersects(ground.scoreBoard().stageBounds()))
                << balloon->y();
            // Passing by at most a frame's way to either side of her, at a height she can fly to.
            const double off = std::abs(balloon->y() - std::clamp(balloon->y(), highest, lowest));
            // Balloons move by whole frames, so the nearest one comes to her x may be half a
            // frame's way. Together with the height she lacks, that distance must still be within
            // reach, or a balloon could pass her unanswered.
            EXPECT_LE(std::hypot(off, Hero::MAX_SPEED / 2.0), ground.reach(*balloon)) << balloon->y();
        }
        // The heights are those of the centres, so a gap of at least one balloon's height keeps
        // neighbours from overlapping. The order of subtraction also proves that the lowest comes
        // first.
        EXPECT_GE(ground.answers()[0]->y() - ground.answers()[1]->y(), ground.answers()[0]->height());
        EXPECT_GE(ground.answers()[1]->y() - ground.answers()[2]->y(), ground.answers()[0]->height());
    }
}

// The play

class VudodoZorivuvTest : public GameFixture<Game> {
protected:
    // Starts the play at once, so each test body begins with a game already under way. Other
    // options may be passed for another screen.
    explicit VudodoZorivuvTest(DriverOptions options = {.game = "VudodoZorivuv"})
        : GameFixture(std::move(options)) {
        player->startPlay();
    }

    PlayGround& ground() const { return game.playground(); }
    /// Lets the scripted player fly until the condition holds.
    void playUntil(const std::function<bool()>& done) { player->playUntil(done); }
    void playUntilQuestion() {
        playUntil([this] { return ground().isProblemMode(); });
    }
    // Finds the first balloon that is, or isn't, the answer. As the answer is never the lowest,
    // balloon(false) gives the lowest one. The reference is good only for the present question's
    // balloons.
    AnswerBalloon& balloon(bool answer) const {
        for (const auto& balloon : ground().answers()) {
            if (balloon->isAnswer() == answer) return *balloon;
        }
        throw std::logic_error("no such balloon");
    }
    /// Steers into a balloon, touching nothing else, until it has been judged.
    void flyInto(const AnswerBalloon& target) {
        // One tap is enough, since she keeps flying to the height last pointed at. She may still
        // bite food on the way, so callers that compare scores must allow for it.
        steer(driver, ground(), target.y());
        driver.waitUntil([this] { return !ground().isProblemMode(); });
    }
    /// The kind of thing that a balloon's picture shows, by the picture's name.
    static std::string kindOf(const AnswerBalloon& balloon) {
        // A balloon knows its texture but not the name, so each name's texture is compared with
        // it. The kind is what stands before the first underscore, as "ball" in a ball_* name.
        for (const std::string& name : assets().textureNames("")) {
            if (texture(name) == balloon.picture()) return name.substr(0, name.find('_'));
        }
        // No name matched; the question test checks that the kind it gets isn't empty, so this
        // can't pass for a real kind.
        return {};
    }

    Scope watch;
};

TEST_F(VudodoZorivuvTest, FoodComesEveryTenPlayingFramesAndWaitsOutAQuestion) {
    driver.waitUntil([this] { return !ground().movingItems().empty(); });
    // Food starts with its centre half its width, rounded down, plus 1 beyond the right edge, and
    // so wholly out of sight.
    const double released =
        stageRect().width + (static_cast<int>(ground().movingItems()[0]->width()) >> 1) + 1;
    // By the time the test sees the item it has already flown one frame, hence the speed taken
    // off.
    EXPECT_EQ(ground().movingItems()[0]->x(), released - ground().hero().speed());
    EXPECT_EQ(ground().hero().speed(), 15);
    for (int frame = 1; frame < PlayGround::RELEASE_TIME; ++frame) {
        driver.step();
        EXPECT_EQ(ground().movingItems().size(), 1U) << frame;
    }
    driver.step();
    ASSERT_EQ(ground().movingItems().size(), 2U);
    // The older item is ahead by ten frames at 15 a frame, 150 to the left. This ties the release
    // interval to the speed: changing either moves the food apart or together.
    EXPECT_EQ(ground().movingItems()[0]->x() - ground().movingItems()[1]->x(), -150);

    playUntilQuestion();
    std::vector<double> places;
    for (const auto& item : ground().movingItems()) places.push_back(item->x());
    // Stops 0.2 s short of the end of the hold, when everything must still be where it was as the
    // question came.
    driver.wait(PlayGround::SHOW_TIME - 0.2s);
    std::vector<double> held;
    for (const auto& item : ground().movingItems()) held.push_back(item->x());
    EXPECT_EQ(held, places);
    EXPECT_FALSE(ground().isRunning());
    // Now 0.1 s past the hold: the flight goes on while the question stays open. The two states
    // are separate, and only a judged balloon ends the second.
    driver.wait(0.3s);
    EXPECT_TRUE(ground().isRunning());
    EXPECT_TRUE(ground().isProblemMode());
}

TEST_F(VudodoZorivuvTest, AQuestionComesAtEveryFortiethBiteUntilFourAreRight) {
    int levels = 0;
    // Counts the completions instead of noting one, so that a second event during the wait at the
    // end would show.
    watch.listen(ground(), LEVEL_COMPLETE, [&] { ++levels; });
    std::vector<int> asked;
    while (activity.state() == State::gamePlay && levels == 0) {
        // After the fourth right answer the level may complete before any further question, so the
        // wait must also end on that, and the loop then leaves without recording a question.
        playUntil([this, &levels] { return ground().isProblemMode() || levels > 0; });
        if (!ground().isProblemMode()) break;
        asked.push_back(ground().eaten());
        EXPECT_THAT(driver.sounds(), testing::Contains("vocal_find"));

        const auto& answers = ground().answers();
        EXPECT_FALSE(answers[0]->isAnswer()) << "the answer is never the lowest";
        EXPECT_GT(answers[0]->y(), answers[1]->y());
        EXPECT_GT(answers[1]->y(), answers[2]->y());
        std::vector<std::string> kinds;
        for (const auto& balloon : answers) {
            if (!balloon->isAnswer()) kinds.push_back(kindOf(*balloon));
        }
        // Two wrong balloons of one kind and a right one of another: the odd one out is
        // unambiguous, for instance two balls and a plant.
        ASSERT_EQ(kinds.size(), 2U);
        EXPECT_EQ(kinds[0], kinds[1]);
        EXPECT_FALSE(kinds[0].empty());
        EXPECT_NE(kindOf(balloon(true)), kinds[0]);
        EXPECT_NE(answers[1]->picture(), answers[2]->picture());
        // The scripted player picks the odd balloon here. Waiting until it is judged keeps the
        // same question from being recorded twice.
        playUntil([this] { return !ground().isProblemMode(); });
    }
    // Four questions for four locks: any wrong answer would have called for a fifth question, at
    // 200 bites.
    EXPECT_EQ(asked, (std::vector<int>{40, 80, 120, 160}));
    EXPECT_EQ(ground().eaten(), PlayGround::FOOD_GOAL);
    EXPECT_EQ(ground().scoreBoard().correctAnswers(), 4);
    EXPECT_EQ(ground().scoreBoard().locks(), 0);
    EXPECT_EQ(ground().scoreBoard().gaugeWidth(), ScoreBoard::GAUGES.width);
    driver.wait(5s);
    EXPECT_EQ(levels, 1);
}

TEST_F(VudodoZorivuvTest, ARightAnswerOpensALockAndAWrongOneCostsFive) {
    playUntilQuestion();
    int score = activity.score();
    int afterAnimation = 0;
    // Counts the event that follows the animation of a right answer. It stands at 1 after the
    // first question and must still do so after the wrong answer below.
    watch.listen(ground(), INSTRUCTION_ACTION, [&] { ++afterAnimation; });
    // Food bitten on the way to a balloon brings its point each.
    int eaten = ground().eaten();
    flyInto(balloon(true));
    // On their way up the balloons pass over the score board, and then their layer goes back under the
    // giraffe.
    const Node& layer = *ground().answers()[0]->parent();
    // A node's place among the play ground's children. Later children are drawn over earlier ones,
    // so the greater number is in front.
    const auto depth = [this](const Node& node) {
        return std::ranges::find_if(ground().children(),
                                    [&](const Ptr<Node>& child) { return child.get() == &node; }) -
               ground().children().begin();
    };
    EXPECT_GT(depth(layer), depth(ground().scoreBoard()));
    // With two bites on the way, the score would rise by 25 + 2 = 27.
    EXPECT_EQ(activity.score(), score + 25 + ground().eaten() - eaten);
    EXPECT_EQ(ground().hero().animation(), Hero::ANIM_RIGHT);
    EXPECT_TRUE(driver.sees("+25"));
    EXPECT_EQ(ground().scoreBoard().correctAnswers(), 1);
    driver.wait(0.7s);
    EXPECT_EQ(afterAnimation, 1);
    // Four locks at the start, less the one just opened. The score board counts the answer at
    // once, but the lock is looked at only when the animation is over.
    EXPECT_EQ(ground().scoreBoard().locks(), 3);
    EXPECT_EQ(ground().hero().animation(), Hero::ANIM_FLY);
    EXPECT_TRUE(ground().isRunning());
    for (const auto& flown : ground().answers()) EXPECT_EQ(flown->parent(), nullptr);
    EXPECT_LT(depth(layer), depth(ground().hero()));

    playUntilQuestion();
    score = activity.score();
    eaten = ground().eaten();
    flyInto(balloon(false));
    // The same sum with the penalty: two bites on the way would leave a change of -5 + 2 = -3.
    EXPECT_EQ(activity.score(), score - 5 + ground().eaten() - eaten);
    EXPECT_TRUE(driver.sees("-5"));
    EXPECT_EQ(ground().hero().animation(), Hero::ANIM_WRONG);
    driver.wait(0.7s);
    EXPECT_EQ(afterAnimation, 1);
    EXPECT_EQ(ground().scoreBoard().correctAnswers(), 1);
    EXPECT_EQ(ground().scoreBoard().locks(), 3);
    EXPECT_TRUE(ground().isRunning());
}

TEST_F(VudodoZorivuvTest, TheGoalPaysAHundredAndThenTheSecondsLeft) {
    // -1 stands for a goal not yet reached, as no score or time at the goal is expected to be
    // negative.
    int scoreAtGoal = -1;
    int timeAtGoal = -1;
    watch.listen(ground(), LEVEL_COMPLETE, [&] {
        // Score and time are taken inside the event, before any bonus is paid; read after
        // playUntil returns, they might already have moved on.
        scoreAtGoal = activity.score();
        timeAtGoal = activity.remainedTime();
    });
    playUntil([&] { return scoreAtGoal >= 0; });
    // With no seconds left, the second bonus would be nothing and the checks on it would prove
    // little.
    ASSERT_GT(timeAtGoal, 0);
    // One point a bite and 25 for each of the four right answers, so the scripted player must have
    // made no mistake.
    EXPECT_EQ(scoreAtGoal, PlayGround::FOOD_GOAL + 4 * 25);
    EXPECT_FALSE(ground().isRunning());
    driver.wait(0.4s);
    // The bonuses come one after the other: at 0.4 s just the hundred has been paid, and at 0.6 s
    // the seconds as well. With 30 left, that makes 130 in all.
    EXPECT_EQ(activity.score(), scoreAtGoal + 100);
    driver.wait(0.2s);
    EXPECT_EQ(activity.score(), scoreAtGoal + 100 + timeAtGoal);
    EXPECT_TRUE(driver.sees("+" + std::to_string(timeAtGoal)));
    driver.wait(0.5s);
    EXPECT_EQ(activity.state(), State::wait);
    // The clock stands still from the goal on; otherwise the bonus would differ from the time
    // shown.
    EXPECT_EQ(activity.remainedTime(), timeAtGoal);
    player->playToTheEnd();
    EXPECT_EQ(recordedScores(), (std::vector<int>{scoreAtGoal + 100 + timeAtGoal}));
}

// Ended while its balloons wait, a play leaves them neither to fly on nor to be answered in the replay.
TEST_F(VudodoZorivuvTest, APlayEndedDuringAQuestionLeavesNoQuestionToTheReplay) {
    playUntilQuestion();
    game.stop();
    // Waits beyond the moment at which the hold would have set the game running again, so that a
    // timer left behind would be caught.
    driver.wait(PlayGround::SHOW_TIME + 1s);
    EXPECT_FALSE(ground().isRunning()) << "the end of the hold gives way to the stop";
    EXPECT_TRUE(ground().isProblemMode());
    activity.showGameOver();
    player->playToTheEnd();

    player->startPlay();
    // The replay uses the same play ground, so whatever the stopped play left in it would show
    // from here on.
    driver.waitUntil([this] { return ground().isRunning(); });
    EXPECT_FALSE(ground().isProblemMode());
    for (const auto& left : ground().answers()) EXPECT_EQ(left->parent(), nullptr);
    const int score = activity.score();
    // Nobody steers during these 8 s. Too few bites are made for a proper question, so one that
    // appears, or a change of +25 or -5 in the score, could only come from the old play.
    driver.wait(8s);
    EXPECT_LT(ground().eaten(), PlayGround::QUESTION_EVERY);
    EXPECT_FALSE(ground().isProblemMode());
    EXPECT_EQ(activity.score(), score + ground().eaten()) << "only bites have scored";
}

// As when the player leaves: nothing flies on, eats or rings behind the game-over screen.
TEST_F(VudodoZorivuvTest, APlayEndedFromOutsideStopsOnceItIsRecorded) {
    // Long enough for food to be in flight; the test follows its first item, and at(0) throws
    // should there be none.
    driver.wait(4s);
    activity.showGameOver();
    player->playToTheEnd();
    // Takes away the sounds heard so far, so that the last check hears only those of the 5 s that
    // follow.
    driver.sounds();
    const int eaten = ground().eaten();
    const double x = ground().movingItems().at(0)->x();
    driver.wait(5s);
    EXPECT_FALSE(ground().isRunning());
    EXPECT_EQ(ground().eaten(), eaten);
    EXPECT_EQ(ground().movingItems().at(0)->x(), x);
    EXPECT_THAT(driver.sounds(), testing::IsEmpty());
}

TEST_F(VudodoZorivuvTest, TheGiraffeKeepsHalfHerHeightFromTheEdges) {
    const double height = scaledHeight();
    // Points at the very top and at the last row. Both lie beyond her limits, so she must stop at
    // the limit and not follow the tap.
    for (const double y : {0.0, height - 1}) {
        steer(driver, ground(), y);
        driver.wait(3s);
        // Half her height, rounded down: a giraffe 121 high would stop at y 60 and at 60 from the
        // bottom.
        const int margin = static_cast<int>(ground().hero().height()) >> 1;
        EXPECT_EQ(ground().hero().y(), y == 0 ? margin : height - margin) << y;
        EXPECT_EQ(ground().hero().x(), PlayGround::HERO_X);
    }
}

class VudodoZorivuvTutorial : public GameFixture<Game> {
protected:
    VudodoZorivuvTutorial() : GameFixture({.game = "VudodoZorivuv", .size = {1280, 960}}) {}
};

// Only a right answer lets the player on; a wrong one waits for the next question.
TEST_F(VudodoZorivuvTutorial, TheDemoGoesOnAfterARightAnswerOnly) {
    player->takeTutorial(2);
    BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    // The demo is a separate game with its own play ground; the fixture's game is the one behind
    // the tutorial. A demo of another type would make the cast throw.
    auto& demo = dynamic_cast<Game&>(tutorial.demo());
    const PlayGround& ground = demo.playground();
    // The demo is shown in a window, so a height in its play ground has to be turned into a stage
    // point before the tap.
    const auto toStage = [&](double y) { driver.tap(ground.toStage({PlayGround::HERO_X, y})); };
    // Eats until the next question by steering anew each frame. With no food to aim at, it simply
    // lets the frame pass.
    const auto question = [&] {
        while (!ground.isProblemMode()) {
            if (const std::optional<double> y = wantedHeight(ground)) toStage(*y);
            driver.step();
        }
    };
    question();
    EXPECT_EQ(ground.eaten(), PlayGround::QUESTION_EVERY);
    // Takes the first wrong balloon and stops there, as a second tap would send her elsewhere.
    for (const auto& balloon : ground.answers()) {
        if (!balloon->isAnswer()) {
            toStage(balloon->y());
            break;
        }
    }
    driver.waitUntil([&] { return !ground.isProblemMode(); });
    driver.wait(1s);
    // The arrow stays hidden and the demo goes on taking touches, or the player could neither move
    // on nor try again.
    EXPECT_FALSE(tutorial.nextArrow().visible());
    EXPECT_TRUE(demo.takesTouches());

    question();
    // The wrong answer didn't reset the count: the second question comes at 80 bites.
    EXPECT_EQ(ground.eaten(), 2 * PlayGround::QUESTION_EVERY);
    for (const auto& balloon : ground.answers()) {
        if (balloon->isAnswer()) toStage(balloon->y());
    }
    driver.waitUntil([&] { return tutorial.nextArrow().visible(); });
    EXPECT_FALSE(demo.takesTouches());
    EXPECT_FALSE(ground.isRunning());
    // What is eaten and answered in the demo must not reach the score of the activity itself.
    EXPECT_EQ(runningActivity().score(), 0);
}

// The demo is seen through a window: it shows nothing beyond its own screen, so its scrolling land meets
// only the window's frame; the room round it covers none of it and takes no touches, and the room's sill,
// not a strip of bare sky, runs along the bottom edge, at either height.
TEST(VudodoZorivuvTutorialLayout, TheDemoIsSeenThroughTheRoomsWindowAndNothingCoversIt) {
    inTutorialAtEachHeight(
        "VudodoZorivuv", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Node& demo = tutorial.demo();
            ASSERT_TRUE(demo.clipRect().has_value());
            // The clip is in the demo's own coordinates, the full 1280 by height, before any
            // scaling into the window.
            EXPECT_EQ(*demo.clipRect(), (Rect{0, 0, 1280, height}));
            // Maps two opposite corners to the stage to get the window as it is seen, whatever the
            // demo's scale and place.
            const Point from = demo.toStage({0, 0});
            const Point to = demo.toStage({1280, height});
            const Rect window{from.x, from.y, to.x - from.x, to.y - from.y};
            const auto& layers = tutorial.gameContainer().children();
            // The room has no name to find it by: it is the first layer other than the demo that
            // has children.
            const auto room = std::find_if(layers.begin(), layers.end(), [&](const auto& layer) {
                return layer.get() != &demo && !layer->children().empty();
            });
            ASSERT_NE(room, layers.end());
            // An earlier layer is drawn beneath, so the room can't cover the demo even where their
            // edges touch.
            EXPECT_LT(room - layers.begin(),
                      std::find_if(layers.begin(), layers.end(), [&](const auto& layer) {
                          return layer.get() == &demo;
                      }) - layers.begin());
            EXPECT_FALSE((*room)->touchable());
            double bottom = 0;
            int things = 0;
            for (const Image* thing : driver.findAll<Image>()) {
                if (!(*room)->contains(*thing)) continue;
                ++things;
                const Rect over = thing->stageBounds();
                // Measures the area shared with the window; half a unit is let through for
                // rounding where an image meets the frame.
                EXPECT_LE(over.intersection(window).width * over.intersection(window).height, 0.5)
                    << over.x << ", " << over.y;
                bottom = std::max(bottom, over.bottom());
            }
            // Guards against an empty search, with which the overlap check in the loop would pass
            // without looking at anything.
            EXPECT_GE(things, 4);
            EXPECT_NEAR(bottom, height, 0.5);
            // The window ends 12 above the bottom edge, which leaves that strip to the sill.
            EXPECT_NEAR(window.bottom(), height - 12, 0.5);
        });
}

// The title's giraffe flies at its own scale a tenth of the way across, bobbing 50 up from the band's top
// and back; the food at three quarters of its size makes two waves across the rest of the strip.
TEST(VudodoZorivuvTitle, TheGiraffeBobsAtTheBandsTopBeforeTwoWavesOfFood) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "VudodoZorivuv", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        // The band's top: y 180 on a screen 720 high and 240 on one 960 high.
        const double quarter = std::floor(height / 4);
        std::vector<const Hero*> heroes;
        for (const Hero* hero : driver.findAll<Hero>()) {
            // Other giraffes may exist outside the title's picture, so only those within it count.
            if (picture.contains(*hero)) heroes.push_back(hero);
        }
        ASSERT_EQ(heroes.size(), 1U) << height;
        const Hero& hero = *heroes.front();
        EXPECT_DOUBLE_EQ(hero.scaleX(), Hero::SCALE) << height;
        double highest = height;
        double lowest = 0;
        // Samples her height 24 times over 2.4 s, enough to catch both ends of the bobbing to
        // within 1. Her x must not change meanwhile.
        for (int look = 0; look < 24; ++look) {
            const Point at = hero.toStage({0, 0});
            EXPECT_DOUBLE_EQ(at.x, 128) << height;
            highest = std::min(highest, at.y);
            lowest = std::max(lowest, at.y);
            driver.wait(0.1s);
        }
        EXPECT_NEAR(highest, quarter - 50, 1) << height;
        EXPECT_NEAR(lowest, quarter, 1) << height;

        const std::vector<Texture> kinds = textures("item_");
        std::vector<const Image*> food;
        for (const Image* image : driver.findAll<Image>()) {
            if (picture.contains(*image) && std::ranges::find(kinds, image->texture()) != kinds.end())
                food.push_back(image);
        }
        ASSERT_EQ(food.size(), kinds.size()) << height;
        // With eight kinds the gap is 960 / 8 = 120, so the centres run from x 320 to 1160.
        const double n = static_cast<double>(kinds.size());
        const double gap = std::floor(960 / n);
        for (std::size_t i = 0; i < food.size(); ++i) {
            // The place in the row follows from the kind and not from the order in which the
            // images are found.
            const auto kind = std::ranges::find(kinds, food[i]->texture()) - kinds.begin();
            const Point middle = food[i]->stageBounds().center();
            EXPECT_NEAR(middle.x, 320 + gap * static_cast<double>(kind), 1e-6) << height << ": item " << kind;
            // Two full waves over all kinds. With eight kinds on a 720 screen, kind 1 lies a
            // quarter wave along: 180 + 90 * 1 = 270.
            EXPECT_NEAR(middle.y, quarter + height * 0.125 * std::sin(4 * std::numbers::pi * kind / n), 1e-6)
                << height << ": item " << kind;
            EXPECT_EQ(food[i]->stageBounds().size(), food[i]->texture().size() * 0.75) << height;
        }
    }
}

}  // namespace
}  // namespace velko::vudodozorivuv
