/*
 * Drives one PlayGround: prepare() picks the level and lays out the field, init() sets it running
 * and stop() switches it off, while frames reach it only as long as the game is playing.
 */
#include "Game.h"

namespace velko::vavezovedovo {

void Game::build() {
    _playground = add<PlayGround>({.touchable = false});
    if (isInstruction()) _playground->addTutorialScenery();
    eachFrame([this] {
        if (isPlaying()) _playground->update();
    });
}

void Game::prepare(int level) {
    _params = Level::numbered(_levels, level);
    _playground->init(_params);
}

void Game::init(int /*level*/) {
    _playground->setRunning(true);
    _playground->setTouchable(true);
}

void Game::stop() {
    BaseGame::stop();
    _playground->setRunning(false);
    _playground->setTouchable(false);
}

}  // namespace velko::vavezovedovo
