/*
 * Builds the giraffe, the answer balloons and the score board, and holds the small state that each
 * shows. The giraffe's speed follows from the level, and a balloon fits whatever picture it is
 * given. The board counts the right answers itself and lets its locks and signs catch up by
 * tweens, so the count runs ahead of what is seen.
 */
#include "Pieces.h"

#include <algorithm>
#include <cmath>

namespace velko::vudodozorivuv {
namespace {

/// Where the plate begins in the board.
constexpr double PLATE_X = 100;
constexpr Color GAUGE_TOP = 0xFFF9C4;
constexpr Color GAUGE_BOTTOM = 0xFFE566;

}  // namespace

void Hero::build() {
    Armature::build();
    setScale(SCALE);
    setTimeScale(TIME_SCALE);
    setTouchable(false);
    fly();
}

void Hero::setSpeedFor(int level) {
    // Level 1 gives 15 and level 6 reaches the cap of 30.
    _speed = std::min(MIN_SPEED + LEVEL_SPEED * level, MAX_SPEED);
}

void AnswerBalloon::build() {
    add<Image>({.anchor = CENTER}, "answer_bg");
    _picture = add<Image>({.anchor = CENTER}, Texture{});
    setTouchable(false);
}

void AnswerBalloon::init(const Texture& picture) {
    _picture->setTexture(picture);
    // Measured on the texture, not on the scaled node: 328 by 200 gets a scale of 0.5 and shows as
    // 164 by 100.
    _picture->setScale(MAX_SIZE / std::max(picture.width(), picture.height()));
}

void ScoreBoard::build() {
    add<Image>({.at = {PLATE_X, 0}}, "score_board");
    _gauge = add<Quad>({.at = GAUGES.origin()}, Size{0, GAUGES.height},
                       Corners::vertical({GAUGE_TOP}, {GAUGE_BOTTOM}));
    _lockLayer = add<Node>();
    _signLayer = add<Node>();
    // Taken before the locks are added, so that they have no part in where the middle lies.
    setPivot(localBounds().at(TOP_CENTER));
    setTouchable(false);
    addLocks();
}

void ScoreBoard::addLocks() {
    _locks.clear();
    _lockLayer->removeChildren();
    for (int i = 0; i < PROBLEMS; ++i) {
        _locks.push_back(_lockLayer->add<Image>(
            {.at = LOCK_POSITION + Point{LOCK_DISTANCE * i, 0}, .anchor = CENTER}, "sign_lock"));
    }
}

int ScoreBoard::locks() const {
    // A lock loses its parent only when its tween ends, so one that is still flying off counts as
    // closed.
    return static_cast<int>(
        std::ranges::count_if(_locks, [](const Ptr<Image>& lock) { return lock->parent(); }));
}

void ScoreBoard::update(double ratio) {
    // Whole units only: 50 bites of 200 give a quarter, which is 100 of the 400.
    _gauge->setSize({std::floor(std::min(ratio, 1.0) * GAUGES.width), GAUGES.height});
}

void ScoreBoard::setCorrect(Point startPoint) {
    if (_correctAnswers >= PROBLEMS) return;
    Image& lock = *_locks[_correctAnswers];
    tween(lock, ANIM_TIME).to(Y, -2 * lock.height()).by(ROTATION, FULL_TURN).then([&lock] {
        lock.removeFromParent();
    });
    Image& sign = *_signLayer->add<Image>({.at = fromStage(startPoint), .anchor = CENTER}, "sign_correct");
    const double scale = ICON_SIZE / std::max(sign.width(), sign.height());
    // The delay lets the lock fly off first; its resting place is read now, while it still stands
    // there.
    tween(sign, ANIM_TIME).delay(ANIM_TIME).moveTo(lock.position()).scaleTo(scale);
    ++_correctAnswers;
}

void ScoreBoard::reset() {
    _correctAnswers = 0;
    update(0);
    _signLayer->removeChildren();
    addLocks();
}

}  // namespace velko::vudodozorivuv
