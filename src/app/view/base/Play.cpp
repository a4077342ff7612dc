/*
 * Keeps a play's phase, counters and score, and answers each change with what the caller has to do
 * next. `stepLevel` moves the phase to finishing, `end` to ending and `record` to recorded;
 * `loseTrial`, `startCountdown`, `hear` and `addScore` read it to refuse what comes too late.
 * `judge` and `timeBonus` change nothing: they describe what is due, and `pay` carries out a bonus
 * step by step.
 */
#include "app/view/base/Play.h"

#include <algorithm>

namespace velko {
namespace {

// A limit of 0 means none: `upTo(0, 7)` is 7, but `upTo(3, 4)` is 3.
int upTo(int limit, int value) {
    return limit > 0 ? std::min(value, limit) : value;
}

}  // namespace

void Play::start() {
    _phase = Phase::running;
    _level = 1;
    _trial = 1;
    _score = 0;
    _secondsLeft = 0;
    _counting = false;
    _shownLevel = 1;
    _shownScore = 0;
}

void Play::end() {
    if (isOver()) return;
    _phase = Phase::ending;
    _counting = false;
}

int Play::record() {
    _phase = Phase::recorded;
    _counting = false;
    // Since `addScore` refuses from here on, a second call returns the same score.
    _score = std::max(_score, PATIENCE_SCORE);
    return _score;
}

int Play::shownLevel() const {
    return upTo(_flow.levels, _shownLevel);
}

int Play::shownTrial() const {
    return upTo(_flow.trials, _trial);
}

// Levels and trials

Play::LevelStep Play::stepLevel() {
    if (isFinished()) return LevelStep::none;
    // The level is not raised past the last, so a play of 10 levels finishes at 10.
    if (isLastLevel()) {
        _phase = Phase::finishing;
        _counting = false;
        return LevelStep::last;
    }
    ++_level;
    return LevelStep::raised;
}

void Play::showStanding() {
    _shownScore = _score;
    // A play that has ended keeps the level it ended on.
    if (!isOver()) showLevel();
}

Play::TrialLoss Play::loseTrial() {
    if (isFinished()) return TrialLoss::none;
    // With 3 trials, the third loss makes this 4, which means none left; `shownTrial` still gives
    // 3.
    ++_trial;
    return _trial > _flow.trials ? TrialLoss::noneLeft : TrialLoss::oneLeft;
}

// The countdown

int Play::timeLimit() const {
    if (!_flow.longerEachLevel) return _flow.timeLimit;
    // With a limit of 30, 5 more each level and at most 45, level 3 gets 40 and level 5 gets 45
    // instead of 50.
    const int limit = _flow.timeLimit + _flow.longerEachLevel->seconds * (_level - 1);
    return std::min(limit, _flow.longerEachLevel->most.value_or(limit));
}

bool Play::startCountdown(int seconds) {
    _counting = false;
    if (isOver()) return false;
    _secondsLeft = seconds;
    _counting = seconds > 0;
    return _counting;
}

void Play::addTime(int seconds) {
    _secondsLeft = std::max(0, _secondsLeft + seconds);
}

bool Play::tick() {
    if (!_counting) return false;
    if (_flow.levelShown == LevelShown::withTick) showLevel();
    addTime(-1);
    if (_secondsLeft > 0) return false;
    _counting = false;
    return true;
}

// Results and points

Play::Hearing Play::hear(bool onBoard) const {
    // A result that comes while running but off the board is not late either, so it goes unheard.
    if (onBoard && _phase == Phase::running) return Hearing::inTime;
    const bool late = _phase == Phase::finishing || _phase == Phase::ending;
    return late && _flow.lateResults == LateResults::points ? Hearing::late : Hearing::unheard;
}

Play::Verdict Play::judge(const LevelResult& level) const {
    // A draw counts as a failure here, as it does in `pointsFor`.
    const bool success = level.result == SUCCESS;
    const Outcome& outcome = success ? _flow.onSuccess : _flow.onFail;
    Verdict verdict{
        .costsTrial = !success && _flow.retry && _flow.retry->costsTrial,
        .sound = outcome.sound,
    };
    // A score of 0 that the game reports is still awarded, while 0 from the flow leaves `points`
    // empty.
    if (const int points = level.score.value_or(outcome.points); points != 0 || level.score) {
        verdict.points = points;
    }
    if (level.late) return verdict;
    if (success) {
        verdict.next = Verdict::Next::advance;
    } else if (_flow.retry) {
        verdict.next = Verdict::Next::retry;
        verdict.pauses = _flow.retry->pauses.value_or(_flow.pauses);
    }
    return verdict;
}

int Play::pointsFor(const LevelResult& step) const {
    return step.score.value_or(step.result == SUCCESS ? _scoring.correct : -_scoring.wrong);
}

bool Play::addScore(int points, Shown shown) {
    if (_phase == Phase::recorded) return false;
    _score += points;
    // The floor applies at each change, so a loss below zero is forgotten: 5 - 10 gives 0, and 20
    // more give 20.
    if (_scoring.floorsAtZero) _score = std::max(0, _score);
    if (shown == Shown::later) return false;
    _shownScore = _score;
    return true;
}

// The time bonus

Play::TimeBonusPayment Play::timeBonus(const TimeBonus& bonus) const {
    const Seconds labelAfter = bonus.labelAfter.value_or(bonus.pointsAfter);
    TimeBonusPayment payment{
        .seconds = _secondsLeft,
        .points = _secondsLeft * bonus.pointsPerSecond,
        .emptiesClock = bonus.clock == ClockAfterBonus::emptied,
        .steps = {{bonus.pointsAfter, BonusStep::points}, {labelAfter, BonusStep::label}},
    };
    if (bonus.score == ScoreAfterBonus::risen) {
        // By default this waits for the later of the two: points after 1 s and a label after 2 s
        // show at 2 s.
        payment.steps.emplace_back(bonus.shownAfter.value_or(std::max(bonus.pointsAfter, labelAfter)),
                                   BonusStep::standing);
    }
    return payment;
}

bool Play::pay(const TimeBonusPayment& payment, BonusStep step) {
    switch (step) {
        case BonusStep::points: addScore(payment.points, Shown::later); return false;
        case BonusStep::label:
            // This takes off the seconds noted when the payment was made, not those on the clock
            // now.
            if (payment.emptiesClock) addTime(-payment.seconds);
            return payment.emptiesClock;
        case BonusStep::standing: showStanding(); return true;
    }
    return false;
}

}  // namespace velko
