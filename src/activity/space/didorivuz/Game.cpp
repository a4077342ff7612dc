/*
 * Deals a set onto a playground, slides it in, and turns the player's pick into a result.
 * prepare() fills the board out of sight, init() brings it in and opens it to touch, and a pick
 * locks it, shows a mark and, once the board has slid out, reports. In the tutorial the slides and
 * the final report are left out: the board stays in the middle.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/motion/Ease.h"

namespace velko::didorivuz {
namespace {

constexpr double TOP = 64;
constexpr double DEMO_SCALE = 0.75;
constexpr double MARK_RISE = 200;
constexpr double TURNTABLE_MARGIN = 8;

}  // namespace

void Game::build() {
    _shapes = assets().textureNames("shape_");
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())});
    _turntable = add<Image>({.anchor = CENTER, .touchable = false}, "turntable");
    _playground = add<PlayGround>();
    _playground->setTouchable(false);
    const auto marks = add<Node>({.touchable = false});
    _correct = marks->add<Image>({.anchor = CENTER, .alpha = 0}, "icon_correct");
    _wrong = marks->add<Image>({.anchor = CENTER, .alpha = 0}, "icon_wrong");
    for (Image* mark : {_correct.get(), _wrong.get()}) mark->setFilter(Filter::dropShadow());
    listen(*_playground, LEVEL_END, [this](const Pick& pick) { onPick(pick); });
}

void Game::prepare(int level) {
    _level = level;
    const LevelData data = levelData(level);
    _playground->make(makeProblems(data, _shapes, rng()), data);
    if (isInstruction()) {
        _playground->setScale(DEMO_SCALE);
        _playground->setPosition(stageCenter());
        _turntable->setScale(DEMO_SCALE);
        _turntable->setPosition(stageCenter());
        return;
    }
    // The shift halves in whole pixels: a height of 960 gives 64 + (896 >> 1) = 512, the middle of
    // the space below TOP.
    const double middle = TOP + ((scaledHeight() - static_cast<int>(TOP)) >> 1);
    _playground->setPosition({stageRect().width + _playground->width(), middle});
    // A short screen shrinks the tray a little, to lie whole between the dashboard and the bottom edge.
    _turntable->setScale(std::min(1.0, boardArea(TURNTABLE_MARGIN).height / _turntable->texture().height()));
    _turntable->setPosition({stageRect().width / 2, middle});
}

void Game::init(int /*level*/) {
    if (!isInstruction()) {
        _playground->setX(stageRect().width + _playground->width());
        tween(*_playground, ANIM_TIME).to(X, stageRect().width / 2).ease(ease::quadOut);
    }
    // Touch opens while the board is still sliding in. A pick waits ANIM_TIME before the exit
    // starts, so the two slides can't overlap on X.
    _playground->setTouchable(true);
}

void Game::showMark(Image& mark, const Saucer& saucer, Ease ease) {
    // The marks are reused, so a rise still running from the last pick must end before the mark is
    // placed again.
    mark.killTweens();
    mark.setPosition(saucer.boundsIn(*this).center());
    mark.setAlpha(1);
    tween(mark, ANIM_TIME).by(Y, -MARK_RISE).to(ALPHA, 0).ease(ease);
}

void Game::onPick(const Pick& pick) {
    // Locking comes first, so that one set yields one result.
    _playground->setTouchable(false);
    playSound(pick.success ? SOUND_CORRECT : SOUND_WRONG);
    showMark(pick.success ? *_correct : *_wrong, *pick.saucer, pick.success ? ease::quadIn : ease::quadOut);
    const Result result = resultOf(pick.success);
    reportStep(result);
    if (isInstruction()) {
        // A wrong pick in the tutorial deals again at once; a right one waits for the next scene.
        if (pick.success) return;
        prepare(_level);
        return _playground->setTouchable(true);
    }
    after(ANIM_TIME, [this, result] {
        tween(*_playground, ANIM_TIME).to(X, -_playground->width()).ease(ease::quadOut).then([this, result] {
            report(result);
        });
    });
}

}  // namespace velko::didorivuz
