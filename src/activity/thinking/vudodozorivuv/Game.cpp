#include "Game.h"

namespace velko::vudodozorivuv {

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
    _playground->startGame();
}

void Game::stop() {
    BaseGame::stop();
    _playground->stopGame();
}

// A play may also be ended from outside, without the time running out; nothing may fly on behind the
// game-over screen.
void Game::clearGame() {
    _playground->stopGame();
    _playground->clearGame();
}

}  // namespace velko::vudodozorivuv
