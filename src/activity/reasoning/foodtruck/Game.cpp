/*
 * Hands the playground a live isPlaying() check and has it deal anew for each prepared level.
 */
#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::foodtruck {

void Game::build() {
    addTouchCatcher(*this);
    _playground = add<PlayGround>([this] { return isPlaying(); });
}

void Game::prepare(int /*level*/) {
    _playground->init();
}

}  // namespace velko::foodtruck
