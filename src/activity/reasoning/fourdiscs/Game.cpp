#include "Game.h"

#include "activity/common/Areas.h"
#include "activity/common/Sign.h"

namespace velko::fourdiscs {

void Game::build() {
    _playground = add<PlayGround>();
    _playground->setPivot(Point{BOARD_SIZE.width / 2, BOARD_SIZE.height / 2});
    // The sign reads the same in both languages.
    _thinking = addSign(*this, "생각 중", {.clip = "thinking_"});
    listen(*_playground, AI_THINKING, [this](bool flag) { _thinking->setVisible(flag); });
}

void Game::prepare(int level) {
    _playground->init(level);
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    _playground->setScale(BOARD_SIZE.height > room ? room / BOARD_SIZE.height : 1);
    _playground->setPosition({stageCenter().x, BaseDashBoard::BOARD_HEIGHT + std::floor(room / 2)});
    _thinking->setVisible(false);
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

}  // namespace velko::fourdiscs
