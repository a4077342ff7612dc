#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/Random.h"

namespace velko::videzazo {

void Game::build() {
    // The tray lies where every figure is centred, and takes no touches, so a drag may begin over it. The
    // tutorial's has only its rim, the cloth of the tutorial's paper showing inside it.
    const Rect area = belowDashboard();
    add<Image>({.at = {640, area.y + std::floor(area.height / 2)}, .anchor = CENTER, .touchable = false},
               isInstruction() ? "tutorial_tray_rim" : "tray");
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    const auto& group = _groups.at(std::min<std::size_t>(level, _groups.size()) - 1);
    _playground->init(rng().pick(group));
    _playground->setScale(1);
    const Size grid = Size{_playground->figure().cols(), _playground->figure().rows()} * TILE_SIZE;
    const Rect area = belowDashboard();
    if (grid.height > area.height) _playground->setScale(area.height / grid.height);
    _playground->setPivot({grid.width / 2, grid.height / 2});
    _playground->setPosition({640, area.y + std::floor(area.height / 2)});
}

void Game::init(int /*level*/) {
    _playground->reveal();
    _playground->setTouchable(true);
}

void Game::clearGame() {
    _playground->dispose();
    _playground = add<PlayGround>();
}

}  // namespace velko::videzazo
