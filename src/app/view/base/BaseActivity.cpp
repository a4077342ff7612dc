/*
 * Leads one game from its title through tutorial, boards and countdown to the record and the
 * game-over screen, and round again if the player asks. `build` stacks the layers and wires the
 * game's events; the end handlers of the screens then slide in what follows. `_play` decides what
 * a result, a lost trial or a tick means, and the methods here carry that out with sounds,
 * touches, dashboard and timers. Pending work sits in scopes with different lives: `_boardScope`
 * is cancelled with the board, the activity's own tasks with the record, while `screenFlow`
 * outlasts both.
 */
#include "app/view/base/BaseActivity.h"

#include "app/view/base/BaseGameOver.h"
#include "app/view/base/BaseTitle.h"
#include "app/view/base/Feedback.h"
#include "app/view/base/GameoverPopup.h"
#include "engine/audio/Audio.h"

namespace velko {
namespace {

constexpr Seconds SCREEN_DELAY_TIME = 0.1s;
/// From the arrival of the tutorial to its first scene, and from a prepared board to its start.
constexpr Seconds BREATHER = 1s;
/// From the curtain to the record, and from the record to the game-over screen.
constexpr Seconds END_STEP_TIME = 2s;
constexpr Pauses FRESH_START{.prepareAfter = 0s, .initAfter = BREATHER};

Tween& slideIn(Scope& owner, Node& screen) {
    return owner.tween(screen, SCREEN_MOVE_TIME).moveTo({0, 0});
}

// The wait of 0.1 s and the move of 0.9 s add up to `SCREEN_MOVE_TIME`, so the leaving screen is
// gone just as one that started to slide in with it arrives.
Tween& slideOut(Scope& owner, Node& screen, Direction way) {
    return owner.tween(screen, SCREEN_MOVE_TIME - SCREEN_DELAY_TIME)
        .to(Y, unitVector(way).y * scaledHeight())
        .delay(SCREEN_DELAY_TIME);
}

// A screen parked here takes no touches; the end of its slide switches them on.
Placement aboveTheScreen() {
    return {.at = {0, -scaledHeight()}, .visible = true, .touchable = false};
}

}  // namespace

// `_folder` is built from the member, because the parameter has been moved from by then. This
// relies on `_gameData` being declared before `_folder`.
BaseActivity::BaseActivity(GameData gameData, ActivityHost& host)
    : _gameData(std::move(gameData)), _host(host), _folder(_gameData, host) {}

void BaseActivity::build() {
    _setup = setup();
    _play.emplace(_setup->flow, _setup->scoring);
    _bgContainer = makeBackdrop(_setup->backdrop);
    addChild(_bgContainer);
    _gameContainer = add<Node>({.visible = false, .touchable = false});
    _screenContainer = add<Node>();
    _uiContainer = add<Node>({.visible = false});

    _game = makeGame();
    _gameContainer->addChild(_game);
    addDashboard();
    // A game's own `initGame` may call methods that refresh the dashboard, so the dashboard has to
    // exist by now.
    initGame();
    addTitle();

    listen(*_game, LEVEL_COMPLETE, [this](const LevelResult& level) {
        hear(level);
        return Propagation::stop;
    });
    listen(*_game, UPDATE_SCORE, [this](const LevelResult& step) {
        // Steps still count in `wait`, while the curtain closes. Once the score is recorded the
        // state is `gameOver` and they are dropped.
        if (state() == State::gamePlay || state() == State::wait) onUpdateScore(step);
        return Propagation::stop;
    });
}

void BaseActivity::hear(const LevelResult& level) {
    // Passes `_screen` rather than `state()`: after the curtain falls `state()` says `wait`, while
    // `_screen` still tells whether a board or the screen between levels was up.
    switch (_play->hear(_screen == State::gamePlay)) {
        case Play::Hearing::inTime: return onLevelComplete(level);
        case Play::Hearing::late: {
            LevelResult lateOne = level;
            lateOne.late = true;
            return onLevelComplete(lateOne);
        }
        case Play::Hearing::unheard: return;
    }
}

// Before `build` there is no play, and the title stands. Later, a play that is ending or recorded
// overrides `_screen`, which keeps its old value from the curtain until `resetPlay`.
BaseActivity::State BaseActivity::state() const {
    if (!_play) return _screen;
    switch (_play->phase()) {
        case Play::Phase::ending: return State::wait;
        case Play::Phase::recorded: return State::gameOver;
        case Play::Phase::running:
        case Play::Phase::finishing: return _screen;
    }
    return _screen;
}

void BaseActivity::addDashboard() {
    const Flow& flow = _setup->flow;
    const Play& play = *_play;
    // The getters refer to `_play` itself, so they read its current numbers whenever they are
    // called. A box that brings its own `value` keeps it.
    const std::map<Label, std::function<int()>> known{
        {Label::level, [&play] { return play.shownLevel(); }},
        {Label::trial, [&play] { return play.shownTrial(); }},
        {Label::score, [&play] { return play.shownScore(); }},
        {Label::time, [&play] { return play.secondsLeft(); }},
    };
    DashBoardLayout layout = _setup->dashboard;
    for (std::optional<DashBox>* place : {&layout.left, &layout.center, &layout.right, &layout.bottom}) {
        if (!*place) continue;
        DashBox& box = **place;
        if (!box.value) box.value = known.at(box.label);
        if (box.showsLimit)
            box.limit = [limit = box.label == Label::trial ? flow.trials : flow.levels] { return limit; };
    }
    _dashboard = _uiContainer->add<BaseDashBoard>(layout, _host.screenTexts("activity")["dashboard"]);
}

// From the title to the play

void BaseActivity::addTitle() {
    BaseTitle& title =
        *_screenContainer->add<BaseTitle>({.at = {stageRect().width, 0}}, _host, _gameData, _setup->paper);
    if (!_setup->titleVeils) title.removeVeils();
    arrangeTitle(title.picture());
    title.tween(title, SCREEN_MOVE_TIME).to(X, 0).then([&title] { title.picture().emit(TITLE_REVEALED); });
    listen(title, SUBMIT, [this, &title] { onTitleScreenEnd(title); });
    // Cancel skips the tutorial, which is then not even built.
    listen(title, CANCEL, [this, &title] { startPlayBehind(title); });
}

void BaseActivity::onTitleScreenEnd(Node& title) {
    Ptr<BaseInstruction> made;
    try {
        // Built before any screen moves, so that a failure ends the activity with the title still
        // in place.
        made = makeInstruction(_setup->tutorial.paper.value_or(_setup->paper), _setup->tutorial);
    } catch (const DataError&) {
        // Data that only the tutorial reads; the game is as unusable as if it had failed at the launch.
        emit(ACTIVITY_COMPLETE);
        return;
    }
    BaseInstruction& instruction = *made;
    instruction.place(aboveTheScreen());
    _screenContainer->addChild(made);
    listen(instruction, SUBMIT, [this, &instruction] { onInstructionEnd(instruction); });

    slideOut(screenFlow(), title, Direction::down).then([&title] { title.dispose(); });
    slideIn(screenFlow(), instruction).then([this, &instruction] {
        _screen = State::instruction;
        instruction.setTouchable(true);
        instruction.after(BREATHER, [&instruction] { instruction.play(); });
    });
}

void BaseActivity::onInstructionEnd(BaseInstruction& instruction) {
    instruction.stop();
    startPlayBehind(instruction);
}

void BaseActivity::startPlayBehind(Node& screen) {
    // The board shows while the screen over it slides off, but its layer takes no touches until
    // `resetPlay`.
    _gameContainer->setVisible(true);
    slideOut(screenFlow(), screen, Direction::down).then([this, &screen] {
        screen.dispose();
        resetPlay();
        newLevel();
    });
}

void BaseActivity::resetPlay() {
    _screen = State::gamePlay;
    _play->start();
    // Set after `start`, since `timeLimit` answers for the current level.
    _play->setClock(timeLimit());
    _gameContainer->setTouchable(true);
    _uiContainer->setVisible(true);
    updateDashboard();
}

// Boards, levels and trials

int BaseActivity::timeLimit() const {
    return _play->timeLimit();
}

void BaseActivity::newLevel() {
    if (!_setup->flow.startSound.empty()) playSound(_setup->flow.startSound);
    startCountdown();
    startBoard();
}

void BaseActivity::startBoard() {
    if (isPlayOver()) return;
    _game->setTouchable(true);
    _game->start(level());
    showLevel();
}

// Does nothing once the last level is done. Otherwise it drops the board on its way and schedules
// two steps, both timed from now: with `FRESH_START` the board is prepared at 0 s and started at 1
// s. Without `prepareAfter` nothing is prepared here, and the game starts with what it has. A
// countdown that runs on is left alone and the board merely starts; any other is stopped and
// begins anew in `newLevel`.
void BaseActivity::nextBoard(const Pauses& pauses) {
    if (isFinished()) return;
    const auto [prepareAfter, initAfter] = pauses;
    const bool countdownRunsOn = _play->countdownRunsOn();
    if (!countdownRunsOn) stopCountdown();

    _boardScope.cancel();
    if (prepareAfter) {
        // A board made at once is still the result's.
        _boardScope.after(*prepareAfter, [this, shows = *prepareAfter > 0s] {
            _game->prepare(level());
            shows && _setup->flow.levelShown == LevelShown::withBoard ? showLevel() : updateDashboard();
        });
    }
    _boardScope.after(initAfter, [this, countdownRunsOn] { countdownRunsOn ? startBoard() : newLevel(); });
}

// With a level-out screen the pauses given here go unused: `onLevelOutEnd` brings the next board
// with `FRESH_START`.
void BaseActivity::advanceLevel(const Pauses& pauses) {
    if (!stepLevel()) return;
    const Flow& flow = _setup->flow;
    if (flow.levelShown == LevelShown::atOnce) showLevel();
    flow.levelOut ? showLevelOut() : nextBoard(pauses);
}

bool BaseActivity::raiseLevel() {
    if (!stepLevel()) return false;
    showLevel();
    return true;
}

bool BaseActivity::stepLevel() {
    switch (_play->stepLevel()) {
        case Play::LevelStep::raised: return true;
        // `finish` already sees to the end of the play, so callers must stop at false and start no
        // board.
        case Play::LevelStep::last: finish(); return false;
        case Play::LevelStep::none: return false;
    }
    return false;
}

void BaseActivity::setLevel(int level, Shown shown) {
    _play->setLevel(level);
    if (shown == Shown::atOnce) showLevel();
}

void BaseActivity::showLevel() {
    _play->showLevel();
    updateDashboard();
}

// False also when `_play` counts no loss, in which case nothing changes. Losing the last trial
// ends the play before this returns.
bool BaseActivity::loseTrial() {
    const Play::TrialLoss loss = _play->loseTrial();
    if (loss == Play::TrialLoss::none) return false;
    updateDashboard();
    if (loss == Play::TrialLoss::noneLeft) showGameOver();
    return !isPlayOver();
}

void BaseActivity::onLevelComplete(const LevelResult& level) {
    const Play::Verdict verdict = _play->judge(level);
    // A late result that would cost a trial is dropped whole. So is the one that costs the last
    // trial: `loseTrial` has then ended the play, and neither sound nor points follow.
    if (verdict.costsTrial && (level.late || !loseTrial())) return;

    if (!verdict.sound.empty()) playSound(verdict.sound);
    if (verdict.points) award(*verdict.points, level.at);
    switch (verdict.next) {
        case Play::Verdict::Next::advance: return advanceLevel();
        case Play::Verdict::Next::retry: return nextBoard(verdict.pauses);
        case Play::Verdict::Next::stay: return;
    }
}

// The level's number on the screen goes up as it slides in, as does the one on the dashboard.
void BaseActivity::showLevelOut() {
    const LevelOut& levelOut = _setup->flow.levelOut.value();
    _screen = State::levelOut;
    stopCountdown();
    // Otherwise a board already on its way would start behind the screen.
    _boardScope.cancel();
    _game->setTouchable(false);
    if (!_screenLevelOut) {
        _screenLevelOut = _screenContainer->add<BaseLevelOut>(levelOut);
        listen(*_screenLevelOut, SUBMIT, [this] { onLevelOutEnd(); });
    }
    // The level has been raised by now: after level 3 is done, `level()` is 4 and the screen gets
    // 3.
    _screenLevelOut->update(level() - 1);
    _screenLevelOut->place(aboveTheScreen());
    slideIn(screenFlow(), *_screenLevelOut).delay(levelOut.delay).then([this] {
        _screenLevelOut->setTouchable(true);
    });
}

void BaseActivity::onLevelOutEnd() {
    screenFlow().tween(*_screenLevelOut, SCREEN_MOVE_TIME).to(Y, -scaledHeight()).then([this] {
        _screenLevelOut->setVisible(false);
        // The play may have ended while the screen slid away; setting `_screen` and starting a
        // board would then be wrong.
        if (isPlayOver()) return;
        _screen = State::gamePlay;
        nextBoard(FRESH_START);
    });
}

// The countdown

void BaseActivity::startCountdown() {
    // Drops the old timer first, so that two never tick together.
    stopCountdown();
    if (isPlayOver()) return;
    if (_play->startCountdown(timeLimit())) _timer = every(1s, [this] { onTimer(); });
    updateDashboard();
}

void BaseActivity::stopCountdown() {
    _timer.cancel();
    _play->stopCountdown();
}

void BaseActivity::addTime(int seconds) {
    _play->addTime(seconds);
    updateDashboard();
}

void BaseActivity::onTimer() {
    const bool ranOut = _play->tick();
    updateDashboard();
    if (!ranOut) return;
    stopCountdown();
    onTimeOut();
}

void BaseActivity::onTimeOut() {
    _game->setTouchable(false);
    _game->stop();
    // If this was the last trial, `loseTrial` has already ended the play. The call of
    // `showGameOver` below then finds the state `wait` and does nothing.
    if (_play->timeOutCostsTrial() && loseTrial()) return nextBoard(FRESH_START);
    if (_setup->flow.timeOutStopsSounds) audio().stopAll();
    showGameOver();
}

// Points

void BaseActivity::onUpdateScore(const LevelResult& step) {
    if (_setup->scoring.playsSounds) playSound(step.result == SUCCESS ? SOUND_CORRECT : SOUND_WRONG);
    award(_play->pointsFor(step), step.at);
}

void BaseActivity::award(int points, std::optional<Point> at) {
    addScore(points);
    // A negative number brings its own sign: 5 gives "+5", -3 gives "-3" and 0 gives "+0".
    showBonusScore((points < 0 ? "" : "+") + std::to_string(points), at);
}

void BaseActivity::addScore(int points, Shown shown) {
    if (_play->addScore(points, shown)) updateDashboard();
}

void BaseActivity::showStanding() {
    _play->showStanding();
    updateDashboard();
}

void BaseActivity::awardTimeLeft(int pointsPerSecond) {
    award(remainedTime() * pointsPerSecond);
}

void BaseActivity::payTimeBonus(const TimeBonus& bonus) {
    const Play::TimeBonusPayment payment = _play->timeBonus(bonus);
    for (const auto& [when, step] : payment.steps) {
        if (when > 0s) {
            // Scheduled on the activity, not on `_boardScope`, which the curtain cancels;
            // `clearPlay` ends what is still pending when the record is written.
            after(when, [this, payment, step] { runBonusStep(payment, step); });
        } else {
            runBonusStep(payment, step);
        }
    }
}

void BaseActivity::runBonusStep(const Play::TimeBonusPayment& payment, Play::BonusStep step) {
    if (step == Play::BonusStep::label) showBonusScore("+" + std::to_string(payment.points));
    if (_play->pay(payment, step)) updateDashboard();
}

void BaseActivity::finish() {
    const Finish& finish = _setup->flow.finish;
    // The countdown stops first, so the bonus is reckoned on seconds that no longer run.
    stopCountdown();
    if (finish.haltsGame) {
        _game->stop();
        _game->setTouchable(false);
    }
    if (finish.stopsSounds) audio().stopAll();
    if (finish.timeBonus) payTimeBonus(*finish.timeBonus);
    if (finish.curtainAfter == 0s) return showGameOver();
    // In `_boardScope`, so an earlier end of the play cancels this one.
    _boardScope.after(finish.curtainAfter, [this] { showGameOver(); });
}

void BaseActivity::showBonusScore(std::string text, std::optional<Point> at) {
    // With a shared label the previous one goes at once; otherwise labels may float side by side.
    if (_txtBonus && _setup->scoring.label == BonusLabel::shared) _txtBonus->dispose();
    _txtBonus = showPoints(*_gameContainer, at.value_or(stageCenter()), std::move(text));
}

// A title is scenery and the game-over screen is the framework's own, so neither keeps the corner from it.
Rect BaseActivity::backControlBox() const {
    // The tutorial, the screen between levels and the closing curtain count as play here.
    const bool inPlay = state() != State::title && state() != State::gameOver;
    return BaseDashBoard::backControlBox(!(inPlay && _setup->playNeedsCorner));
}

// The end of a play

void BaseActivity::showGameOver() {
    // Checked with `state()`, which leaves both values as soon as the play ends, so a second call
    // stops here.
    if (state() != State::gamePlay && state() != State::levelOut) return;
    // A play that ends between two levels takes the screen between them away, or it would hide the end.
    if (_screen == State::levelOut) {
        screenFlow().tween(*_screenLevelOut, SCREEN_MOVE_TIME).to(Y, -scaledHeight()).then([this] {
            _screenLevelOut->setVisible(false);
        });
    }
    _play->end();
    stopCountdown();
    _boardScope.cancel();
    _gameContainer->setTouchable(false);
    _gameoverPopup = add<GameoverPopup>();
    // With the curtain at 0 s, the record is written at 2 s, and the game-over screen sets off at
    // 4 s and stands at 5 s. The steps run in `screenFlow` because `clearPlay` cancels the
    // activity's own tasks on the way.
    screenFlow().after(END_STEP_TIME, [this] { checkForEndGame(); });
}

// Pending tasks go before the game is cleared, so that none of them acts on the emptied board. The
// screens' layer is left out, as its changes must go on.
void BaseActivity::clearPlay() {
    cancelPending();
    _gameContainer->cancelPendingInTree();
    _game->setPlaying(false);
    _game->clearGame();
}

void BaseActivity::checkForEndGame() {
    // Nothing that clearing the board sets off counts any more.
    const int score = _play->record();
    clearPlay();
    const PlayRecord record = _host.keepPlay(_gameData, score, fullscore());
    playSound(SOUND_SUCCESS);
    _uiContainer->setVisible(false);

    // Made at the first end and reused after each replay, so its listeners are attached once.
    if (!_screenGameOver) {
        _screenGameOver = _screenContainer->add<BaseGameOver>(_host);
        listen(*_screenGameOver, SUBMIT, [this] { emit(ACTIVITY_COMPLETE); });
        listen(*_screenGameOver, CANCEL, [this] { onGameOverCancel(); });
    }
    _screenGameOver->update(record);
    _screenGameOver->place(aboveTheScreen());
    screenFlow().after(END_STEP_TIME, [this] { revealGameOver(); });
    _host.updateScore(record);
}

// The game's layer slides, not the game, which so keeps whatever place it was given.
void BaseActivity::revealGameOver() {
    std::exchange(_gameoverPopup, nullptr)->dispose();
    screenFlow().tween(*_gameContainer, SCREEN_MOVE_TIME - SCREEN_DELAY_TIME).to(Y, scaledHeight());
    slideIn(screenFlow(), *_screenGameOver).then([this] {
        _gameContainer->setVisible(false);
        _screenGameOver->setTouchable(true);
    });
}

void BaseActivity::onGameOverCancel() {
    _gameContainer->setVisible(true);
    slideOut(screenFlow(), *_screenGameOver, Direction::up).then([this] {
        _screenGameOver->setVisible(false);
    });
    // Brings the layer back from below, where `revealGameOver` left it; the new play begins when
    // it has arrived.
    slideIn(screenFlow(), *_gameContainer).then([this] { restart(); });
}

void BaseActivity::restart() {
    clearPlay();
    // Must precede `nextBoard`, which would return at once while the old play still counts as
    // finished. It opens the layer to touches, so the game itself is shut until `startBoard`.
    resetPlay();
    _game->setTouchable(false);
    nextBoard(FRESH_START);
}

}  // namespace velko
