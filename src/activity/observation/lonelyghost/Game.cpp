/*
 * Runs a board of ghosts from deal to result. prepare gives out the pictures and marks the lone
 * ghost, init shuffles the same ghosts and drops them into their slots, and a touch leads through
 * the sign and the clearing to the report. The ghosts are built once and reused, so each round has
 * to undo the scale, turn and motion that the last one left.
 */
#include "Game.h"

#include <numbers>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::lonelyghost {
namespace {

constexpr int TOP = DASHBOARD_BAND;
constexpr Seconds FALL_TIME = 0.3s;
constexpr Seconds FALL_STAGGER = 0.05s;
constexpr Seconds SIGN_TIME = 1s;
constexpr double SIGN_RISE = 100;
constexpr Seconds CLEAR_TIME = 0.5s;
constexpr Seconds CLEAR_STAGGER = 0.025s;
constexpr Seconds RESULT_AFTER_CLEAR = 1s;
constexpr double CLEARED_SCALE = 0.01;

}  // namespace

// Each list adds up to TOTAL_GHOST and ends in 1. prepare relies on both: it steps through the
// ghosts without a bounds check and marks the last one as correct.
std::vector<int> numCandidates(int level) {
    if (level < 3) return {4, 3, 1};
    return {3, 2, 2, 1};
}

void Game::build() {
    rng().shuffle(sharedByActivity<Kinds>().ghostTextures);
    // The free width is split into COLS + 1 equal gaps, one before each column and one after the
    // last; the rows work likewise below the top band.
    _gapX = (stageRect().width - COLS * Ghost::TILE_SIZE) / (COLS + 1);
    _gapY = static_cast<int>((scaledHeight() - TOP - ROWS * Ghost::TILE_SIZE) / (ROWS + 1));
    _ghostLayer = add<Node>();
    Node& signs = *add<Node>({.touchable = false});
    _correct = signs.add<Image>({.anchor = CENTER, .visible = false}, "icon_correct");
    _wrong = signs.add<Image>({.anchor = CENTER, .visible = false}, "icon_wrong");
    for (int i = 0; i < TOTAL_GHOST; ++i) {
        const auto ghost = make<Ghost>();
        // The listener holds a plain reference, not a Ptr, so that a ghost does not keep itself
        // alive through its own listener.
        Ghost& touched = *ghost;
        ghost->listen(TOUCH_ENDED, [this, &touched] { onTouchGhost(touched); });
        _ghosts.push_back(ghost);
    }
}

// Slots run row by row: slot 5 is column 1, row 1. The half tile is added because a ghost's
// position is its middle.
Point Game::slotCenter(int slot) const {
    const int col = slot % COLS;
    const int row = slot / COLS;
    const double half = Ghost::TILE_SIZE / 2;
    return {_gapX + col * (_gapX + Ghost::TILE_SIZE) + half,
            TOP + _gapY + row * (_gapY + Ghost::TILE_SIZE) + half};
}

void Game::prepare(int level) {
    Kinds& kinds = sharedByActivity<Kinds>();
    auto ghost = _ghosts.begin();
    for (const int count : numCandidates(level)) {
        const Texture& kind = kinds.take();
        for (int i = 0; i < count; ++i, ++ghost) {
            (*ghost)->init(kind);
            (*ghost)->setScale(1);
            (*ghost)->isCorrect = false;
        }
    }
    _ghosts.back()->isCorrect = true;
}

void Game::init(int /*level*/) {
    // The isCorrect flag moves with its ghost, so shuffling after prepare hides where the lone one
    // lands.
    rng().shuffle(_ghosts);
    playSound(SOUND_SHUFFLE);
    for (int slot = 0; slot < TOTAL_GHOST; ++slot) {
        Ghost& ghost = *_ghosts[slot];
        // The old bob and tweens must end before the ghost is placed, or they would go on moving
        // it during the fall.
        ghost.swing(false);
        ghost.killTweens();
        const Point at = slotCenter(slot);
        ghost.place({.at = {at.x, -Ghost::TILE_SIZE}, .scale = 1, .rotation = 0});
        _ghostLayer->addChild(_ghosts[slot]);
        // Slot 7 starts after 0.35 s and lands at 0.65 s. Bobbing waits for the landing, as both
        // change Y.
        tween(ghost, FALL_TIME).to(Y, at.y).delay(FALL_STAGGER * slot).then([&ghost] { ghost.swing(true); });
    }
}

void Game::onTouchGhost(Ghost& ghost) {
    if (!isPlaying()) return;
    // Playing ends before anything is reported, so a second touch on the same board returns at the
    // check above.
    setPlaying(false);
    const Result result = resultOf(ghost.isCorrect);
    reportStep(result);
    Image& sign = result == SUCCESS ? *_correct : *_wrong;
    sign.place({.at = ghost.position(), .visible = true});
    sign.bringToFront();
    tween(sign, SIGN_TIME).by(Y, -SIGN_RISE).ease(ease::cubicOut).then([this, &sign, result] {
        hideSign(sign, result);
    });
}

void Game::hideSign(Image& sign, Result result) {
    sign.setVisible(false);
    for (int slot = 0; slot < TOTAL_GHOST; ++slot) {
        Ghost& ghost = *_ghosts[slot];
        ghost.swing(false);
        tween(ghost, CLEAR_TIME)
            .scaleTo(CLEARED_SCALE)
            .to(ROTATION, 2 * std::numbers::pi)
            .delay(CLEAR_STAGGER * slot)
            .then([&ghost] { ghost.removeFromParent(); });
    }
    // The last ghost is gone after 7 * 0.025 + 0.5 = 0.675 s, so the result comes once the board
    // is empty.
    after(RESULT_AFTER_CLEAR, [this, result] { report(result); });
}

}  // namespace velko::lonelyghost
