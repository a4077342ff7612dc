#include "app/view/base/BaseActivity.h"

#include <algorithm>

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

Tween& slideOut(Scope& owner, Node& screen, Direction way) {
    return owner.tween(screen, SCREEN_MOVE_TIME - SCREEN_DELAY_TIME)
        .to(Y, unitVector(way).y * scaledHeight())
        .delay(SCREEN_DELAY_TIME);
}

Placement aboveTheScreen() {
    return {.at = {0, -scaledHeight()}, .visible = true, .touchable = false};
}

/// What a counter shows: one that has run past its limit ended the play there.
int upTo(int limit, int value) {
    return limit > 0 ? std::min(value, limit) : value;
}

}  // namespace

BaseActivity::BaseActivity(GameData gameData, ActivityHost& host)
    : _gameData(std::move(gameData)), _host(host), _folder(_gameData, host) {}

void BaseActivity::build() {
    _setup = setup();
    _bgContainer = makeBackdrop(_setup->backdrop);
    addChild(_bgContainer);
    _gameContainer = add<Node>({.visible = false, .touchable = false});
    _screenContainer = add<Node>();
    _uiContainer = add<Node>({.visible = false});

    _game = makeGame();
    _gameContainer->addChild(_game);
    addDashboard();
    initGame();
    addTitle();

    listen(*_game, LEVEL_COMPLETE, [this](const LevelResult& level) {
        hear(level);
        return Propagation::stop;
    });
    listen(*_game, UPDATE_SCORE, [this](const LevelResult& step) {
        if (_gameState == State::gamePlay || _gameState == State::wait) onUpdateScore(step);
        return Propagation::stop;
    });
}

void BaseActivity::hear(const LevelResult& level) {
    if (_gameState == State::gamePlay && !_finishing) return onLevelComplete(level);
    const bool late = _finishing || _gameState == State::wait;
    if (!late || _setup->flow.lateResults == LateResults::ignored) return;
    LevelResult lateOne = level;
    lateOne.late = true;
    onLevelComplete(lateOne);
}

void BaseActivity::addDashboard() {
    const Flow& flow = _setup->flow;
    const std::map<Label, std::function<int()>> known{
        {Label::level, [&] { return upTo(flow.levels, _shownLevel); }},
        {Label::trial, [&] { return upTo(flow.trials, _currTrial); }},
        {Label::score, [&] { return _shownScore; }},
        {Label::time, [&] { return _remainedTime; }},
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
    listen(title, CANCEL, [this, &title] { startPlayBehind(title); });
}

void BaseActivity::onTitleScreenEnd(Node& title) {
    Ptr<BaseInstruction> made;
    try {
        made = makeInstruction(_setup->paper, _setup->tutorial);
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
        _gameState = State::instruction;
        instruction.setTouchable(true);
        instruction.after(BREATHER, [&instruction] { instruction.play(); });
    });
}

void BaseActivity::onInstructionEnd(BaseInstruction& instruction) {
    instruction.stop();
    startPlayBehind(instruction);
}

void BaseActivity::startPlayBehind(Node& screen) {
    _gameContainer->setVisible(true);
    slideOut(screenFlow(), screen, Direction::down).then([this, &screen] {
        screen.dispose();
        resetPlay();
        newLevel();
    });
}

void BaseActivity::resetPlay() {
    _gameState = State::gamePlay;
    _finishing = false;
    _currLevel = 1;
    _currTrial = 1;
    _score = 0;
    _shownLevel = 1;
    _shownScore = 0;
    _remainedTime = timeLimit();
    _gameContainer->setTouchable(true);
    _uiContainer->setVisible(true);
    updateDashboard();
}

// Boards, levels and trials

int BaseActivity::timeLimit() const {
    const Flow& flow = _setup->flow;
    if (!flow.longerEachLevel) return flow.timeLimit;
    const int limit = flow.timeLimit + flow.longerEachLevel->seconds * (level() - 1);
    return std::min(limit, flow.longerEachLevel->most.value_or(limit));
}

void BaseActivity::newLevel() {
    if (!_setup->flow.startSound.empty()) playSound(_setup->flow.startSound);
    startCountdown();
    startBoard();
}

void BaseActivity::startBoard() {
    if (isPlayOver()) return;
    _game->setTouchable(true);
    _game->start(_currLevel);
    showLevel();
}

void BaseActivity::nextBoard(const Pauses& pauses) {
    if (isFinished()) return;
    const auto [prepareAfter, initAfter] = pauses;
    const bool countdownRunsOn = _setup->flow.countdown == Countdown::perPlay && _timer.active();
    if (!countdownRunsOn) stopCountdown();

    _boardScope.cancel();
    if (prepareAfter) {
        // A board made at once is still the result's.
        _boardScope.after(*prepareAfter, [this, shows = *prepareAfter > 0s] {
            _game->prepare(_currLevel);
            shows && _setup->flow.levelShown == LevelShown::withBoard ? showLevel() : updateDashboard();
        });
    }
    _boardScope.after(initAfter, [this, countdownRunsOn] { countdownRunsOn ? startBoard() : newLevel(); });
}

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
    if (isFinished()) return false;
    if (isLastLevel()) {
        finish();
        return false;
    }
    ++_currLevel;
    return true;
}

void BaseActivity::setLevel(int level, Shown shown) {
    _currLevel = level;
    if (shown == Shown::atOnce) showLevel();
}

void BaseActivity::showLevel() {
    _shownLevel = _currLevel;
    updateDashboard();
}

bool BaseActivity::loseTrial() {
    if (isFinished()) return false;
    ++_currTrial;
    updateDashboard();
    if (_currTrial > _setup->flow.trials) showGameOver();
    return !isPlayOver();
}

void BaseActivity::onLevelComplete(const LevelResult& level) {
    const Flow& flow = _setup->flow;
    const bool success = level.result == SUCCESS;
    const Retry* retry = flow.retry ? &*flow.retry : nullptr;
    if (!success && retry && retry->costsTrial && (level.late || !loseTrial())) return;

    const Outcome& outcome = success ? flow.onSuccess : flow.onFail;
    if (!outcome.sound.empty()) playSound(outcome.sound);
    if (const int points = level.score.value_or(outcome.points); points != 0 || level.score) {
        award(points, level.at);
    }
    if (level.late) return;
    if (success) return advanceLevel();
    if (retry) nextBoard(retry->pauses.value_or(flow.pauses));
}

// The level's number on the screen goes up as it slides in, as does the one on the dashboard.
void BaseActivity::showLevelOut() {
    const LevelOut& levelOut = _setup->flow.levelOut.value();
    _gameState = State::levelOut;
    stopCountdown();
    _boardScope.cancel();
    _game->setTouchable(false);
    if (!_screenLevelOut) {
        _screenLevelOut = _screenContainer->add<BaseLevelOut>(levelOut);
        listen(*_screenLevelOut, SUBMIT, [this] { onLevelOutEnd(); });
    }
    _screenLevelOut->update(_currLevel - 1);
    _screenLevelOut->place(aboveTheScreen());
    slideIn(screenFlow(), *_screenLevelOut).delay(levelOut.delay).then([this] {
        _screenLevelOut->setTouchable(true);
    });
}

void BaseActivity::onLevelOutEnd() {
    screenFlow().tween(*_screenLevelOut, SCREEN_MOVE_TIME).to(Y, -scaledHeight()).then([this] {
        _screenLevelOut->setVisible(false);
        if (isPlayOver()) return;
        _gameState = State::gamePlay;
        nextBoard(FRESH_START);
    });
}

// The countdown

void BaseActivity::startCountdown() {
    stopCountdown();
    if (isPlayOver()) return;
    _remainedTime = timeLimit();
    if (_remainedTime > 0) _timer = every(1s, [this] { onTimer(); });
    updateDashboard();
}

void BaseActivity::addTime(int seconds) {
    _remainedTime = std::max(0, _remainedTime + seconds);
    updateDashboard();
}

void BaseActivity::onTimer() {
    if (_setup->flow.levelShown == LevelShown::withTick) _shownLevel = _currLevel;
    addTime(-1);
    if (_remainedTime > 0) return;
    stopCountdown();
    onTimeOut();
}

void BaseActivity::onTimeOut() {
    _game->setTouchable(false);
    _game->stop();
    if (_setup->flow.countdown == Countdown::perTrial && loseTrial()) {
        return nextBoard(FRESH_START);
    }
    if (_setup->flow.timeOutStopsSounds) audio().stopAll();
    showGameOver();
}

// Points

void BaseActivity::onUpdateScore(const LevelResult& step) {
    const bool right = step.result == SUCCESS;
    if (_setup->scoring.playsSounds) playSound(right ? SOUND_CORRECT : SOUND_WRONG);
    award(step.score.value_or(right ? _setup->scoring.correct : -_setup->scoring.wrong), step.at);
}

void BaseActivity::award(int points, std::optional<Point> at) {
    addScore(points);
    showBonusScore((points < 0 ? "" : "+") + std::to_string(points), at);
}

void BaseActivity::addScore(int points, Shown shown) {
    if (_gameState == State::gameOver) return;
    _score += points;
    if (_setup->scoring.floorsAtZero) _score = std::max(0, _score);
    if (shown == Shown::later) return;
    _shownScore = _score;
    updateDashboard();
}

void BaseActivity::showStanding() {
    _shownScore = _score;
    // A play that has ended keeps the level it ended on.
    isPlayOver() ? updateDashboard() : showLevel();
}

void BaseActivity::awardTimeLeft(int pointsPerSecond) {
    award(_remainedTime * pointsPerSecond);
}

void BaseActivity::payTimeBonus(const TimeBonus& bonus) {
    const int seconds = _remainedTime;
    const int points = seconds * bonus.pointsPerSecond;
    const Seconds labelAfter = bonus.labelAfter.value_or(bonus.pointsAfter);
    const Seconds shownAfter = bonus.shownAfter.value_or(std::max(bonus.pointsAfter, labelAfter));
    const auto addPoints = [this, points] { addScore(points, Shown::later); };
    const auto showPoints = [this, points, seconds, clock = bonus.clock] {
        showBonusScore("+" + std::to_string(points));
        if (clock == ClockAfterBonus::emptied) addTime(-seconds);
    };
    // Steps that fall together run in this order.
    const auto showScore = [this, score = bonus.score] {
        if (score == ScoreAfterBonus::risen) showStanding();
    };
    const std::pair<Seconds, Action> steps[] = {
        {bonus.pointsAfter, addPoints}, {labelAfter, showPoints}, {shownAfter, showScore}};
    for (const auto& [when, step] : steps) {
        if (when > 0s) {
            after(when, step);
        } else {
            step();
        }
    }
}

void BaseActivity::finish() {
    const Finish& finish = _setup->flow.finish;
    _finishing = true;
    stopCountdown();
    if (finish.haltsGame) {
        _game->stop();
        _game->setTouchable(false);
    }
    if (finish.stopsSounds) audio().stopAll();
    if (finish.timeBonus) payTimeBonus(*finish.timeBonus);
    if (finish.curtainAfter == 0s) return showGameOver();
    _boardScope.after(finish.curtainAfter, [this] { showGameOver(); });
}

void BaseActivity::showBonusScore(std::string text, std::optional<Point> at) {
    if (_txtBonus && _setup->scoring.label == BonusLabel::shared) _txtBonus->dispose();
    _txtBonus = showPoints(*_gameContainer, at.value_or(stageCenter()), std::move(text));
}

// A title is scenery and the game-over screen is the framework's own, so neither keeps the corner from it.
Rect BaseActivity::backControlBox() const {
    const bool inPlay = _gameState != State::title && _gameState != State::gameOver;
    return BaseDashBoard::backControlBox(!(inPlay && _setup->playNeedsCorner));
}

// The end of a play

void BaseActivity::showGameOver() {
    if (_gameState != State::gamePlay && _gameState != State::levelOut) return;
    // A play that ends between two levels takes the screen between them away, or it would hide the end.
    if (_gameState == State::levelOut) {
        screenFlow().tween(*_screenLevelOut, SCREEN_MOVE_TIME).to(Y, -scaledHeight()).then([this] {
            _screenLevelOut->setVisible(false);
        });
    }
    _gameState = State::wait;
    stopCountdown();
    _boardScope.cancel();
    _gameContainer->setTouchable(false);
    _gameoverPopup = add<GameoverPopup>();
    screenFlow().after(END_STEP_TIME, [this] { checkForEndGame(); });
}

void BaseActivity::clearPlay() {
    cancelPending();
    _gameContainer->cancelPendingInTree();
    _game->setPlaying(false);
    _game->clearGame();
}

void BaseActivity::checkForEndGame() {
    _gameState = State::gameOver;
    clearPlay();
    _score = std::max(_score, PATIENCE_SCORE);
    const PlayRecord record = _host.keepPlay(_gameData, _score, fullscore());
    playSound(SOUND_SUCCESS);
    _uiContainer->setVisible(false);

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
    slideIn(screenFlow(), *_gameContainer).then([this] { restart(); });
}

void BaseActivity::restart() {
    clearPlay();
    resetPlay();
    _game->setTouchable(false);
    nextBoard(FRESH_START);
}

}  // namespace velko
