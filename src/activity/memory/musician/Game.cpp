/*
 * Hands the level's song count to one lasting stage in prepare(), which must come before init()
 * starts the reveal of that sequence.
 */
#include "Game.h"

#include "app/view/base/GameFolder.h"

namespace velko::musician {

void Game::build() {
    add<Quad>({.alpha = 0}, stageRect().size(), BLACK);
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    _playground->init(songsAt(level));
}

void Game::init(int /*level*/) {
    playSound(SOUND_SHUFFLE);
    _playground->reveal();
    setTouchable(true);
}

void Game::stop() {
    BaseGame::stop();
    _playground->stop();
}

}  // namespace velko::musician
