/*
 * Checks the rules of a play without any stage: levels, trials, countdown, results, points and the
 * time bonus. Play keeps no time itself, so a small clock stands in for the activity's scheduler
 * and calls tick() and pay() at their moments. The fixture's Play reads the flow and the scoring
 * that the tests change after its construction, mostly just before start(). Phases go from running
 * through finishing and ending to recorded, and much of what is checked is which calls still have
 * an effect in which phase.
 */
#include "app/view/base/Play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velko {
namespace {

using Phase = Play::Phase;

/// Moves on only when told, and runs what falls due in the order of its moments, those of one moment in the
/// order they were scheduled, as the activity's scheduler does. A call without delay runs at once.
class TestClock {
public:
    Seconds now() const { return _now; }

    // A delay of zero or less bypasses the queue, so the call has run before after() returns and
    // comes ahead of everything that waits.
    void after(Seconds delay, std::function<void()> call) {
        if (delay <= 0s) return call();
        _due.push_back({_now + delay, _scheduled++, std::move(call)});
    }

    // Takes the earliest due call again and again until none falls within the span. Calls that are
    // scheduled on the way take part: a tick that schedules the next one runs 18 times in an
    // advance of 18 s.
    void advance(Seconds span) {
        // Fixed before the loop, because _now moves with each call that runs.
        const Seconds until = _now + span;
        while (true) {
            auto next = _due.end();
            for (auto each = _due.begin(); each != _due.end(); ++each) {
                if (each->at > until + TOLERANCE) continue;
                // Of two calls due at the same moment, the one scheduled first wins, wherever it
                // stands in the vector.
                if (next == _due.end() || each->at < next->at ||
                    (each->at == next->at && each->order < next->order)) {
                    next = each;
                }
            }
            if (next == _due.end()) break;
            // Taken out before it runs, since the call may schedule another, and a push_back can
            // invalidate the iterator and move the elements.
            const Due due = std::move(*next);
            _due.erase(next);
            // The clock stands at the call's own moment while it runs, so that a follow-up is
            // measured from there. A tick due at 1 s puts the next at 2 s even within one long
            // advance.
            _now = due.at;
            due.call();
        }
        // Time passes to the end of the span even if nothing was due in it.
        _now = until;
    }

    void advanceInFrames(Seconds span) {
        // Rounded, because a division of seconds by the frame time can come out just below a whole
        // number and would lose a frame.
        for (long frame = std::lround(span / FRAME_TIME); frame > 0; --frame) advance(FRAME_TIME);
    }

private:
    /// Frames that add up to a second may come a hair short of it.
    static constexpr Seconds TOLERANCE{1e-9};

    struct Due {
        Seconds at;
        // Breaks ties between equal moments; the counter behind it is not set back, so later calls
        // carry higher numbers.
        int order;
        std::function<void()> call;
    };

    Seconds _now{};
    int _scheduled = 0;
    std::vector<Due> _due;
};

/// A play driven as its activity drives it: the countdown's second comes from the clock while it runs, and
/// a time bonus pays out at its moments.
class PlayTest : public testing::Test {
protected:
    /// A countdown started anew ends the one before, as the activity's does.
    void startCountdown(int seconds) {
        // The number goes up even if the play refuses the countdown, which cuts off the former
        // chain of seconds in either case.
        ++_countdown;
        if (play.startCountdown(seconds)) nextSecond(_countdown);
    }

    // The payment, points included, is fixed when the bonus is granted; its steps only carry it
    // out later. Each call holds its own copy of the payment, because the local one is gone by the
    // time the clock runs it.
    void payTimeBonus(const TimeBonus& bonus) {
        const Play::TimeBonusPayment payment = play.timeBonus(bonus);
        for (const auto& each : payment.steps) {
            clock.after(each.first, [this, payment, step = each.second] {
                // The label is noted before pay(), and its text comes from the payment, not from
                // the score.
                if (step == Play::BonusStep::label) labels.push_back("+" + std::to_string(payment.points));
                play.pay(payment, step);
            });
        }
    }

    // Declared before the play that is built from them. The tests change them afterwards and the
    // play follows, so they must outlive it and stay in place.
    Flow flow{.levelShown = LevelShown::atOnce};
    Scoring scoring;
    Play play{flow, scoring};
    TestClock clock;
    // Stays empty unless a tick uses up the last second; a countdown that is stopped leaves it
    // empty.
    std::optional<Seconds> ranOutAt;
    std::vector<std::string> labels;

private:
    // Each second schedules the next, so the chain ends by itself once the countdown has run out
    // or is stopped.
    void nextSecond(int countdown) {
        clock.after(1s, [this, countdown] {
            // A second of an earlier countdown can still be waiting in the clock. It must not
            // tick, or the new countdown would lose two seconds in one.
            if (countdown != _countdown) return;
            if (play.tick()) {
                ranOutAt = clock.now();
            } else if (play.isCounting()) {
                nextSecond(countdown);
            }
        });
    }

    int _countdown = 0;
};

// Levels and trials

TEST_F(PlayTest, TheLastLevelFinishesThePlayAndNoLevelStepsAfterIt) {
    flow.levels = 3;
    play.start();
    // From level 1 two steps lead to level 3, the last; the third step finishes the play and
    // leaves the level at 3.
    EXPECT_EQ(play.stepLevel(), Play::LevelStep::raised);
    EXPECT_EQ(play.stepLevel(), Play::LevelStep::raised);
    EXPECT_TRUE(play.isLastLevel());
    EXPECT_EQ(play.phase(), Phase::running);

    startCountdown(30);
    EXPECT_EQ(play.stepLevel(), Play::LevelStep::last);
    EXPECT_EQ(play.phase(), Phase::finishing);
    EXPECT_FALSE(play.isCounting()) << "the last level stops the clock";
    EXPECT_EQ(play.stepLevel(), Play::LevelStep::none);
    // Once the play is finishing, a trial can no longer be lost, so the trial stays at 1.
    EXPECT_EQ(play.loseTrial(), Play::TrialLoss::none);
    EXPECT_EQ(play.level(), 3);
    EXPECT_EQ(play.trial(), 1);
}

TEST_F(PlayTest, APlayWithoutALastLevelGoesOnForEver) {
    play.start();
    // ASSERT stops at the first wrong step, where EXPECT could report up to 199.
    for (int level = 2; level <= 200; ++level) ASSERT_EQ(play.stepLevel(), Play::LevelStep::raised);
    EXPECT_FALSE(play.isLastLevel());
    EXPECT_EQ(play.level(), 200);
}

// With two trials the second loss moves the counter on to 3, past the limit, which is how the end
// shows. The dashboard stays at 2.
TEST_F(PlayTest, TheTrialAfterTheLastEndsThePlayAndShowsAsTheLast) {
    flow.trials = 2;
    play.start();
    EXPECT_EQ(play.loseTrial(), Play::TrialLoss::oneLeft);
    EXPECT_EQ(play.trial(), 2);
    EXPECT_EQ(play.loseTrial(), Play::TrialLoss::noneLeft);
    EXPECT_EQ(play.trial(), 3);
    EXPECT_EQ(play.shownTrial(), 2);

    play.end();
    EXPECT_EQ(play.loseTrial(), Play::TrialLoss::none);
    EXPECT_EQ(play.trial(), 3);
}

// What the dashboard shows lags behind the play until it is told, and a counter past its limit shows the
// limit.
TEST_F(PlayTest, TheDashboardShowsALevelOrTheScoreOnlyOnceItIsToldAndNoLevelPastTheLast) {
    flow.levels = 5;
    play.start();
    play.setLevel(4);
    // False tells that the dashboard has nothing new to show, not that the points were refused:
    // showStanding() brings up the 30 below.
    EXPECT_FALSE(play.addScore(30, Shown::later));
    EXPECT_EQ(play.shownLevel(), 1);
    EXPECT_EQ(play.shownScore(), 0);

    play.showStanding();
    EXPECT_EQ(play.shownLevel(), 4);
    EXPECT_EQ(play.shownScore(), 30);

    // setLevel() takes a level beyond the last as it is; the limit of 5 applies to what is shown.
    play.setLevel(9);
    play.showLevel();
    EXPECT_EQ(play.level(), 9);
    EXPECT_EQ(play.shownLevel(), 5);

    // A play that has ended keeps the level it ended on, while its points still come.
    play.setLevel(4);
    play.showLevel();
    play.end();
    play.setLevel(5);
    play.addScore(20, Shown::later);
    // The score goes on from 30 to 50, while the level set after the end is left out.
    play.showStanding();
    EXPECT_EQ(play.shownLevel(), 4);
    EXPECT_EQ(play.shownScore(), 50);
}

// Leaves the level, trial, score, countdown and phase all changed, so that start() has to set back
// every one of them.
TEST_F(PlayTest, AReplayStartsAfreshWhereverThePlayEnded) {
    flow.levels = 2;
    flow.trials = 3;
    play.start();
    play.stepLevel();
    play.loseTrial();
    play.addScore(40);
    startCountdown(10);
    play.stepLevel();
    play.end();
    // Writing the record also moves the play to its last phase, the farthest point from which a
    // replay can begin.
    EXPECT_EQ(play.record(), 40);

    play.start();
    EXPECT_EQ(play.phase(), Phase::running);
    EXPECT_EQ(play.level(), 1);
    EXPECT_EQ(play.trial(), 1);
    EXPECT_EQ(play.score(), 0);
    EXPECT_EQ(play.secondsLeft(), 0);
    EXPECT_FALSE(play.isCounting());
    EXPECT_EQ(play.shownLevel(), 1);
    EXPECT_EQ(play.shownScore(), 0);
}

// The countdown

TEST_F(PlayTest, TheCountdownRunsOutWithItsLastSecondAndLosesNoneAfter) {
    flow.countdown = Countdown::perTrial;
    play.start();
    startCountdown(3);
    // After 2.9 s two ticks have come, which leaves one second of three.
    clock.advanceInFrames(2.9s);
    EXPECT_EQ(play.secondsLeft(), 1);
    EXPECT_FALSE(ranOutAt);

    // Running well past the end shows that the seconds stop at 0 and do not go below.
    clock.advanceInFrames(5s);
    ASSERT_TRUE(ranOutAt);
    EXPECT_NEAR(ranOutAt->count(), 3.0, 1e-6) << "in the frame where its third second falls";
    EXPECT_EQ(play.secondsLeft(), 0);
    EXPECT_FALSE(play.isCounting());
    EXPECT_FALSE(play.tick()) << "a countdown that has run out ticks no more";
    EXPECT_EQ(play.secondsLeft(), 0);
    // Holds because the countdown is one per trial.
    EXPECT_TRUE(play.timeOutCostsTrial());
}

TEST_F(PlayTest, SecondsTakenAwayLeaveNoLessThanNothingAndAStoppedCountdownKeepsItsSeconds) {
    play.start();
    startCountdown(20);
    clock.advance(5s);
    // 15 seconds are left, so taking 30 would give -15; the clock stops at 0, and the 8 added next
    // count from there.
    play.addTime(-30);
    EXPECT_EQ(play.secondsLeft(), 0);
    play.addTime(8);
    EXPECT_EQ(play.secondsLeft(), 8);

    play.stopCountdown();
    // Longer than the 8 s that are left: a countdown still running would be at its end by now.
    clock.advance(20s);
    EXPECT_EQ(play.secondsLeft(), 8);
    EXPECT_FALSE(ranOutAt);
}

TEST_F(PlayTest, ACountdownOfNoSecondsDoesNotRunNorDoesOneOnceTheCurtainHasFallen) {
    play.start();
    EXPECT_FALSE(play.startCountdown(0));
    EXPECT_FALSE(play.isCounting());

    play.end();
    EXPECT_FALSE(play.startCountdown(30));
    EXPECT_EQ(play.secondsLeft(), 0) << "the clock keeps what it showed at the end";
}

// The level rises half a second before the first tick, and the dashboard takes it up with that
// tick.
TEST_F(PlayTest, ALevelThatShowsWithTheTickShowsWithTheNextSecond) {
    flow.levelShown = LevelShown::withTick;
    play.start();
    startCountdown(60);
    clock.advance(0.5s);
    play.stepLevel();
    EXPECT_EQ(play.shownLevel(), 1);
    clock.advance(0.5s);
    EXPECT_EQ(play.shownLevel(), 2);
}

TEST_F(PlayTest, ACountdownThatGrowsEachLevelStopsAtItsLongest) {
    const struct {
        std::optional<LongerEachLevel> longer;
        int level, seconds;
    } cases[] = {
        {{}, 7, 60},
        {LongerEachLevel{.seconds = 10}, 1, 60},
        {LongerEachLevel{.seconds = 10}, 4, 90},
        {LongerEachLevel{.seconds = 10, .most = 75}, 2, 70},
        {LongerEachLevel{.seconds = 10, .most = 75}, 3, 75},
        {LongerEachLevel{.seconds = 10, .most = 75}, 9, 75},
    };
    // Each level after the first adds its seconds: level 4 gets 60 + 3 * 10 = 90. With a limit of
    // 75, level 2 still gets 70, while level 3 would get 80 and is cut to 75.
    flow.timeLimit = 60;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        flow.longerEachLevel = each.longer;
        play.start();
        play.setLevel(each.level);
        EXPECT_EQ(play.timeLimit(), each.seconds);
    }
}

// A new board starts a countdown per level or per trial afresh, so just the one for the whole play
// is carried over, and that only while it is running.
TEST_F(PlayTest, OnlyACountdownForTheWholePlayRunsOnIntoTheNextBoard) {
    const struct {
        Countdown countdown;
        bool running, runsOn;
    } cases[] = {
        {Countdown::perPlay, true, true},
        {Countdown::perPlay, false, false},
        {Countdown::perLevel, true, false},
        {Countdown::perTrial, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.countdown));
        flow.countdown = each.countdown;
        play.start();
        // Zero seconds stand for a countdown that does not run, since the play refuses to start
        // it.
        play.startCountdown(each.running ? 30 : 0);
        EXPECT_EQ(play.countdownRunsOn(), each.runsOn);
    }
}

// Results and points

TEST_F(PlayTest, AResultIsHeardInTimeOnABoardInPlayAndLateOnlyBetweenTheLastLevelAndTheRecord) {
    // While the play runs, the board decides whether a result is heard; after the last level the
    // phase and the flow's rule for late results decide, and the board no longer matters.
    flow.levels = 1;
    const struct {
        Phase phase;
        bool onBoard;
        LateResults lateResults;
        Play::Hearing hearing;
    } cases[] = {
        {Phase::running, true, LateResults::points, Play::Hearing::inTime},
        {Phase::running, false, LateResults::points, Play::Hearing::unheard},
        {Phase::finishing, true, LateResults::points, Play::Hearing::late},
        {Phase::finishing, false, LateResults::points, Play::Hearing::late},
        {Phase::ending, true, LateResults::points, Play::Hearing::late},
        {Phase::ending, true, LateResults::ignored, Play::Hearing::unheard},
        {Phase::recorded, true, LateResults::points, Play::Hearing::unheard},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.phase));
        flow.lateResults = each.lateResults;
        play.start();
        // With a single level one step is enough to finish. The other phases are reached by the
        // same calls as in a play, since the record comes after the end.
        if (each.phase == Phase::finishing) play.stepLevel();
        if (each.phase == Phase::ending) play.end();
        if (each.phase == Phase::recorded) {
            play.end();
            play.record();
        }
        // Makes sure that the calls above led to the wanted phase; otherwise the hearing would be
        // checked in the wrong one.
        ASSERT_EQ(play.phase(), each.phase);
        EXPECT_EQ(play.hear(each.onBoard), each.hearing);
    }
}

TEST_F(PlayTest, AResultBringsWhatTheFlowSaysUnlessTheGameCountsItsOwn) {
    using Next = Play::Verdict::Next;
    flow.onSuccess = {.points = 10, .sound = SOUND_SUCCESS};
    flow.onFail = {.points = -5, .sound = SOUND_FAIL};
    // Set on the retry itself, where they take the place of the flow's pauses; a Retry without any
    // gets those of the flow.
    const Pauses ownPauses{.prepareAfter = {}, .initAfter = 0.5s};
    // Laid out as the analyser would have it: the name, then the verdict's sound and pauses, the retry and
    // the result it judges, and the rest of the verdict.
    const struct {
        const char* name;
        std::string_view sound;
        Pauses pauses;
        std::optional<Retry> retry;
        LevelResult result;
        // A success moves on and a failure or a draw stays or is dealt again, depending on the
        // flow's retry. A late result leaves the board as it is in either case, though a failure
        // still costs its trial.
        Next next;
        // Optional, because no points and 0 points differ: a result's own score of 0 replaces the
        // flow's 10.
        std::optional<int> points;
        bool costsTrial;
    } cases[] = {
        {"a success", SOUND_SUCCESS, {}, {}, {.result = SUCCESS}, Next::advance, 10, false},
        {"a success of its own worth",
         SOUND_SUCCESS,
         {},
         {},
         {.result = SUCCESS, .score = 0},
         Next::advance,
         0,
         false},
        {"a failure that leaves the board", SOUND_FAIL, {}, {}, {.result = FAIL}, Next::stay, -5, false},
        {"a failure dealt again", SOUND_FAIL, flow.pauses, Retry{}, {.result = FAIL}, Next::retry, -5, false},
        {"a failure that costs a trial",
         SOUND_FAIL,
         ownPauses,
         Retry{.costsTrial = true, .pauses = ownPauses},
         {.result = FAIL},
         Next::retry,
         -5,
         true},
        {"a draw", SOUND_FAIL, flow.pauses, Retry{}, {.result = DRAW, .score = 3}, Next::retry, 3, false},
        {"a late success", SOUND_SUCCESS, {}, {}, {.result = SUCCESS, .late = true}, Next::stay, 10, false},
        {"a late failure",
         SOUND_FAIL,
         {},
         Retry{.costsTrial = true},
         {.result = FAIL, .late = true},
         Next::stay,
         -5,
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // judge() needs no running play: the verdict follows from the flow and the result alone.
        flow.retry = each.retry;
        const Play::Verdict verdict = play.judge(each.result);
        EXPECT_EQ(verdict.costsTrial, each.costsTrial);
        EXPECT_EQ(verdict.sound, each.sound);
        EXPECT_EQ(verdict.points, each.points);
        EXPECT_EQ(verdict.next, each.next);
        // Pauses matter where the board is dealt again, so the other cases leave theirs empty and
        // are not compared.
        if (each.next == Next::retry) {
            EXPECT_EQ(verdict.pauses.prepareAfter, each.pauses.prepareAfter);
            EXPECT_EQ(verdict.pauses.initAfter, each.pauses.initAfter);
        }
    }
}

// The flow here names no points, which gives no value at all rather than 0.
TEST_F(PlayTest, AResultWorthNothingBringsNoPoints) {
    EXPECT_EQ(play.judge({.result = SUCCESS}).points, std::nullopt);
    EXPECT_EQ(play.judge({.result = FAIL}).points, std::nullopt);
}

// The scoring holds the cost of a wrong step as a positive number, which is subtracted: 5 becomes
// -5. A step's own score is taken with its sign, so even a failure can bring 7.
TEST_F(PlayTest, AStepIsWorthItsOwnScoreOrTheScoringsForARightOrAWrongOne) {
    scoring = {.correct = 20, .wrong = 5};
    EXPECT_EQ(play.pointsFor({.result = SUCCESS}), 20);
    EXPECT_EQ(play.pointsFor({.result = FAIL}), -5);
    EXPECT_EQ(play.pointsFor({.result = FAIL, .score = 7}), 7);
    EXPECT_EQ(play.pointsFor({.result = SUCCESS, .score = -3}), -3);
}

// The floor applies to the total with each change, and what was cut off is not owed later. From
// 10, a loss of 30 gives 0, and 25 more make 25; without the floor it goes to -20 and then to 5.
TEST_F(PlayTest, PointsGoNoLowerThanNothingWhereTheScoringSays) {
    const struct {
        bool floorsAtZero;
        int score;
    } cases[] = {{true, 0}, {false, -20}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.floorsAtZero);
        scoring.floorsAtZero = each.floorsAtZero;
        play.start();
        EXPECT_TRUE(play.addScore(10));
        EXPECT_TRUE(play.addScore(-30));
        EXPECT_EQ(play.score(), each.score);
        EXPECT_EQ(play.shownScore(), each.score);
        EXPECT_TRUE(play.addScore(25));
        EXPECT_EQ(play.score(), each.score + 25);
    }
}

// Points under way count until the record is written, and none after; the record holds at least the least
// that a finished play records.
TEST_F(PlayTest, PointsCountUntilTheRecordWhichHoldsNoLessThanTheLeast) {
    // The least is 5, so a score of 3 is recorded as 5, and the play's own score rises with it.
    const struct { int score, recorded; } cases[] = {{0, 5}, {3, 5}, {5, 5}, {120, 120}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.score);
        play.start();
        play.end();
        EXPECT_TRUE(play.addScore(each.score));
        EXPECT_EQ(play.record(), each.recorded);
        EXPECT_FALSE(play.addScore(50));
        EXPECT_EQ(play.score(), each.recorded);
    }
}

TEST_F(PlayTest, TheCurtainFallsOnceAndNoPointsCountAfterTheRecord) {
    play.start();
    play.end();
    play.record();
    // A second end() after the record must not take the phase back to ending, where points would
    // count again.
    play.end();
    EXPECT_EQ(play.phase(), Phase::recorded);
    EXPECT_FALSE(play.addScore(10));
    EXPECT_EQ(play.score(), Play::PATIENCE_SCORE);
}

// The time bonus

// The seconds left become points at their moments. A label that comes first shows the points before they
// count; the dashboard shows them with the standing, by default once both have come, and steps of one moment
// run in their order, so a standing shown with the points shows them.
TEST_F(PlayTest, TheSecondsLeftArePaidAtTheirMomentsInTheirOrder) {
    // All cases start with 12 seconds left, 30 less the 18 that pass. By default that brings 12
    // points; two per second make 24.
    const struct {
        const char* name;
        TimeBonus bonus;
        /// Score, shown score, seconds on the clock and labels at 0.5 s, 1.5 s and 2.5 s.
        int score[3], shown[3], seconds[3], labels[3];
    } cases[] = {
        {"by default", {.pointsPerSecond = 2}, {0, 24, 24}, {0, 24, 24}, {12, 12, 12}, {0, 1, 1}},
        {"the label first",
         {.pointsAfter = 2s, .labelAfter = 1s},
         {0, 0, 12},
         {0, 0, 12},
         {12, 12, 12},
         {0, 1, 1}},
        {"shown before they count",
         {.pointsAfter = 2s, .shownAfter = 1s},
         {0, 0, 12},
         {0, 0, 0},
         {12, 12, 12},
         {0, 0, 1}},
        {"shown with them",
         {.pointsAfter = 0s, .shownAfter = 0s},
         {12, 12, 12},
         {12, 12, 12},
         {12, 12, 12},
         {1, 1, 1}},
        {"from an emptied clock",
         {.labelAfter = 2s, .clock = ClockAfterBonus::emptied},
         {0, 12, 12},
         {0, 0, 12},
         {12, 12, 0},
         {0, 0, 1}},
        {"never shown", {.score = ScoreAfterBonus::stands}, {0, 12, 12}, {0, 0, 0}, {12, 12, 12}, {0, 1, 1}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // With a single level, stepLevel() finishes the play and stops the clock, which keeps its
        // 12 seconds for the bonus.
        flow.levels = 1;
        play.start();
        startCountdown(30);
        clock.advance(18s);
        // Labels gather over the cases, while start() clears just the play, so the list is emptied
        // by hand.
        labels.clear();
        play.stepLevel();
        payTimeBonus(each.bonus);
        for (int moment = 0; moment < 3; ++moment) {
            // Half a second first, then whole ones, so that the checks fall between the steps,
            // which come on full seconds.
            clock.advanceInFrames(moment == 0 ? 0.5s : 1s);
            SCOPED_TRACE(moment);
            EXPECT_EQ(play.score(), each.score[moment]);
            EXPECT_EQ(play.shownScore(), each.shown[moment]);
            EXPECT_EQ(play.secondsLeft(), each.seconds[moment]);
            EXPECT_EQ(std::ssize(labels), each.labels[moment]);
        }
        // The label's amount is the whole bonus, whether or not the score has been shown.
        EXPECT_EQ(labels.back(), "+" + std::to_string(each.bonus.pointsPerSecond * 12));
    }
}

// They belong to the play, not to the board: a curtain that falls first leaves them to come, until the
// record.
TEST_F(PlayTest, SecondsPaidAfterTheCurtainCountUntilTheRecord) {
    flow.levels = 1;
    play.start();
    startCountdown(10);
    clock.advance(4s);
    play.stepLevel();
    // The six seconds left become points one second later, by which time the curtain has fallen.
    // They still count, and 6 is above the least that is recorded.
    payTimeBonus({.pointsAfter = 1s});
    play.end();
    clock.advance(1s);
    EXPECT_EQ(play.score(), 6);
    EXPECT_EQ(play.record(), 6);

    play.start();
    startCountdown(10);
    clock.advance(4s);
    play.stepLevel();
    payTimeBonus({.pointsAfter = 1s});
    play.end();
    // Now the record is written before the bonus falls due, with a score of 0 raised to the least.
    // The payment still arrives a second later but adds nothing.
    EXPECT_EQ(play.record(), Play::PATIENCE_SCORE);
    clock.advance(1s);
    EXPECT_EQ(play.score(), Play::PATIENCE_SCORE);
}

}  // namespace
}  // namespace velko
