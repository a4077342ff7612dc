/*
 * Deals a board for each level, slides it in from the right and, once it is cleared, out to the
 * left. The playground answers through two callbacks: the tutorial reacts to a connected pair,
 * normal play to a cleared board. The slides and the wait between them share `_slide`, so a new
 * deal can cancel them together.
 */
#include "Game.h"

#include <cmath>

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"

namespace velko::rirezevuro {
namespace {

/// The dashboard and the band under it.
constexpr double TOP_BAND = DASHBOARD_BAND;
constexpr Seconds SLIDE_TIME = 1s;
constexpr Seconds SLIDE_OUT_AFTER = 1s;
/// The pair that the tutorial asks for.
constexpr int BLUE = 2;

}  // namespace

void Game::build() {
    _levels = readLevels();
    _playground = add<PlayGround>({.touchable = false});
    _playground->onConnect = [this](int type) { onConnect(type); };
    _playground->onClear = [this] { onClear(); };
}

void Game::prepare(int level) {
    // The board of the next level takes the place of the one sliding out.
    _slide.cancel();
    // Levels past the last group keep drawing from it: with five groups, level 8 uses index 4.
    const std::vector<TrailBoard>& group = _levels.at(std::clamp<std::size_t>(level, 1, _levels.size()) - 1);
    _playground->lay(isInstruction() ? group.front() : group[rng().below(group.size())]);
    _playground->setTouchable(false);
    place();
}

void Game::place() {
    const double height = stageRect().height;
    if (isInstruction()) {
        _playground->setScale(0.75 * height / _playground->side());
        const double side = _playground->side() * _playground->scaleX();
        // Centred on x 640: a height of 800 gives a side of 600, placed at 340, 100.
        _playground->setPosition({640 - side / 2, (height - side) / 2});
        return;
    }
    _playground->setScale((height - TOP_BAND) / _playground->side());
    const double side = _playground->side() * _playground->scaleX();
    const double x = std::floor((1280 - side) / 2);
    // Only x is animated, so y is final from the start. A side of 600 slides from 1880 to 340.
    _playground->setPosition({1280 + side, TOP_BAND + std::floor((height - TOP_BAND - side) / 2)});
    _slide.tween(*_playground, SLIDE_TIME).to(X, x);
}

void Game::onConnect(int type) {
    if (!isInstruction()) return;
    // Another pair leaves the board touchable, so the player can try again.
    if (type != BLUE) return playSound(SOUND_WRONG);
    playSound(SOUND_CORRECT);
    _playground->setTouchable(false);
    reportStep(SUCCESS);
}

void Game::onClear() {
    if (isInstruction()) return;
    report(SUCCESS);
    _slide.after(SLIDE_OUT_AFTER, [this] {
        _slide.tween(*_playground, SLIDE_TIME).to(X, -_playground->side() * _playground->scaleX());
    });
}

}  // namespace velko::rirezevuro
