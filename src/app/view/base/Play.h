#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/view/base/Flow.h"
#include "engine/Geometry.h"

namespace velko {

enum class Result { success, fail, draw };

inline constexpr Result SUCCESS = Result::success;
inline constexpr Result FAIL = Result::fail;
inline constexpr Result DRAW = Result::draw;

constexpr Result resultOf(bool right) {
    return right ? SUCCESS : FAIL;
}

/// How a level, or a step within one, went. For anything more, the main class asks its `Game`.
struct LevelResult {
    Result result = SUCCESS;
    /// For games whose points vary: what this is worth.
    std::optional<int> score;
    /// Where the points should float up, in stage space; by default at the centre.
    std::optional<Point> at;
    /// Set by the activity for a result that arrived after the play had ended.
    bool late = false;
};

/// When the dashboard shows points that have been added.
enum class Shown { atOnce, later };

/// The rules of one play, from its first board to its record, as its `Flow` and `Scoring` set them: the level
/// and its advance, the trials, the seconds of the countdown, the points and the seconds left that become
/// points, and what the dashboard shows of them, which may lag behind.
///
/// It shows nothing and keeps no time. Its activity starts it, tells it each second of the countdown and
/// each result, does on the screen what it answers, and runs its timed steps at the moments it names; a test
/// does the same with a clock of its own.
class Play {
public:
    /// Where a play stands.
    enum class Phase {
        running,    ///< levels start and end
        finishing,  ///< the last level is done: no level starts or ends any more
        ending,     ///< the curtain has fallen: points already under way still count
        recorded,   ///< the record is written: nothing counts any more
    };

    /// The least that a finished play records.
    static constexpr int PATIENCE_SCORE = 5;

    /// Both must outlive the play.
    Play(const Flow& flow, const Scoring& scoring) : _flow(flow), _scoring(scoring) {}

    /// From level 1 and the first trial, with no points and nothing on the clock.
    void start();

    Phase phase() const { return _phase; }
    /// Whether the last level is done, or the play over: no level starts or ends any more.
    bool isFinished() const { return _phase != Phase::running; }
    /// Whether the curtain has fallen.
    bool isOver() const { return _phase == Phase::ending || _phase == Phase::recorded; }
    /// The curtain falls, whether the play has finished its last level or not; it falls once.
    void end();
    /// Writes the play off: nothing counts from now on, and a score below `PATIENCE_SCORE` is raised to it.
    /// Returns the score to record.
    int record();

    int level() const { return _level; }
    int trial() const { return _trial; }
    int score() const { return _score; }
    int secondsLeft() const { return _secondsLeft; }

    /// What the dashboard shows. A level or trial that ran past its limit shows the limit, where the play
    /// ended.
    int shownLevel() const;
    int shownTrial() const;
    int shownScore() const { return _shownScore; }

    // Levels

    bool isLastLevel() const { return _flow.levels > 0 && _level >= _flow.levels; }
    enum class LevelStep {
        raised,  ///< the play goes on at the next level
        last,    ///< that was the last level: the play is finishing
        none,    ///< the play had already finished, and nothing changed
    };
    /// Goes on from a level that is done.
    LevelStep stepLevel();
    void setLevel(int level) { _level = level; }
    /// Lets the dashboard show the level as it now stands.
    void showLevel() { _shownLevel = _level; }
    /// Lets the dashboard show the score and, unless the curtain has fallen, the level as they now stand.
    void showStanding();

    // Trials

    enum class TrialLoss {
        oneLeft,
        noneLeft,  ///< the play is to end
        none,      ///< the play had already finished, and no trial was counted
    };
    TrialLoss loseTrial();

    // The countdown

    /// In seconds, for the current level, as the flow's `timeLimit` and `longerEachLevel` tell.
    int timeLimit() const;
    /// Sets the clock to `seconds` and starts it, unless the curtain has fallen. Says whether the countdown
    /// runs: one of 0 seconds does not.
    bool startCountdown(int seconds);
    /// Sets the clock without starting it, as the dashboard shows it before the first board starts.
    void setClock(int seconds) { _secondsLeft = seconds; }
    void stopCountdown() { _counting = false; }
    bool isCounting() const { return _counting; }
    /// Whether the next board finds the countdown still running, as one that covers the whole play does.
    bool countdownRunsOn() const { return _flow.countdown == Countdown::perPlay && _counting; }
    /// Adds seconds, or takes them away if negative; the clock shows no less than 0.
    void addTime(int seconds);
    /// A second of the countdown has passed. Says whether the countdown ran out with it, which stops it.
    bool tick();
    /// Whether running out costs a trial, after which the board starts over while one is left, rather than
    /// ending the play.
    bool timeOutCostsTrial() const { return _flow.countdown == Countdown::perTrial; }

    // Results and points

    enum class Hearing {
        inTime,
        /// After the last level or the curtain, before the record, where the flow lets it be heard.
        late,
        unheard,
    };
    /// How a level's result is heard now. `onBoard`: whether a board is in play, rather than a screen.
    Hearing hear(bool onBoard) const;

    /// What a level's result brings by the flow's `onSuccess`, `onFail` and `retry`.
    struct Verdict {
        /// Then it first costs a trial: if it is late, or that was the last, it brings nothing more.
        bool costsTrial = false;
        /// Empty for none.
        std::string_view sound;
        /// Points to award with their label; none where the flow gives none and the game reports none.
        std::optional<int> points;
        enum class Next {
            stay,     ///< the board stays as it is
            advance,  ///< the play goes on to the next level
            retry,    ///< the board is dealt again after `pauses`
        };
        Next next = Next::stay;
        Pauses pauses;
    };
    Verdict judge(const LevelResult& level) const;

    /// What a step within a level is worth: its own score, or that of the scoring for a right or a wrong
    /// step.
    int pointsFor(const LevelResult& step) const;
    /// Adds points, or takes them away if negative, unless the record is written; a score that floors at zero
    /// goes no lower. Says whether the dashboard is to show the new score now.
    bool addScore(int points, Shown shown = Shown::atOnce);

    // The time bonus

    /// One step of paying the seconds left as points.
    enum class BonusStep {
        points,    ///< they count, but do not show yet
        label,     ///< their label floats up, and the clock empties where the bonus says
        standing,  ///< the dashboard shows the standing, with them
    };
    /// The seconds left as points, and the steps that pay them, each with its delay from the last result.
    /// Steps of one moment run in the order given.
    struct TimeBonusPayment {
        int seconds = 0;
        int points = 0;
        bool emptiesClock = false;
        std::vector<std::pair<Seconds, BonusStep>> steps;
    };
    TimeBonusPayment timeBonus(const TimeBonus& bonus) const;
    /// Carries one step of a payment out. Says whether the dashboard is to show it.
    bool pay(const TimeBonusPayment& payment, BonusStep step);

private:
    const Flow& _flow;
    const Scoring& _scoring;
    Phase _phase = Phase::running;
    int _level = 1;
    int _trial = 1;
    int _score = 0;
    int _secondsLeft = 0;
    bool _counting = false;
    int _shownLevel = 1;
    int _shownScore = 0;
};

}  // namespace velko
