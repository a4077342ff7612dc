/*
 * Hands the car park of a level, counted from 1, to a single playground, which takes no touches
 * from prepare() until init().
 */
#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::parkinglot {

void Game::build() {
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    clearGame();
    _playground->setScale(1);
    _playground->prepare(isInstruction() ? readSample() : _levels.at(level - 1));
    _playground->fitInto(belowDashboard());
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

void Game::clearGame() {
    _playground->clear();
}

}  // namespace velko::parkinglot
