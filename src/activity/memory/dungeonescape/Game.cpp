/*
 * Readies a level's river and starts it: `prepare` shows the stones with taps off, and `init`
 * waits a second before it drops the planks and lets play begin.
 */
#include "Game.h"

#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"

namespace velko::dungeonescape {
namespace {

constexpr Seconds REVEAL_TIME = 1s;

}  // namespace

void Game::build() {
    _levels = readLevels(dataXML());
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, BLACK);
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    _round.cancel();
    // Levels count from 1; those past the last repeat it.
    _playground->init(_levels.at(std::min<std::size_t>(level, _levels.size()) - 1));
    _playground->setTouchable(false);
}

void Game::init(int /*level*/) {
    setPlaying(false);
    _round.after(REVEAL_TIME, [this] {
        playSound(SOUND_SHUFFLE);
        _playground->reveal();
        setPlaying(true);
    });
}

}  // namespace velko::dungeonescape
