/*
 * Passes a level on to the playground in two steps: prepare deals its parasols out of sight, and
 * init then lets them rise.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"

namespace velko::tilemaster {
namespace {

constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;

}  // namespace

void Game::build() {
    addTouchCatcher(*this);
    _playground = add<PlayGround2>({.at = {0, TOP}});
}

void Game::prepare(int level) {
    // Levels count from 1: with 5 entries, level 7 takes index 4.
    _playground->init(_entries[std::clamp<std::size_t>(level, 1, _entries.size()) - 1]);
}

void Game::init(int /*level*/) {
    _playground->riseUp();
}

}  // namespace velko::tilemaster
