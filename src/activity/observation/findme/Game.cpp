/*
 * Passes level and stop calls on to the playground.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"

namespace velko::findme {

void Game::build() {
    addTouchCatcher(*this);
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    // Level 1 asks for 8, level 8 for 64, and later levels stay there.
    _playground->init(std::min(BODIES_PER_LEVEL * level, MAX_BODIES));
}

void Game::stop() {
    BaseGame::stop();
    _playground->stop();
}

}  // namespace velko::findme
