#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"

namespace velko::varerarev {

void Game::build() {
    int number = 0;
    for (const XmlNode level : dataXML().children("level")) {
        _levels.push_back(Level::parse(Json::parse(level.text(), "a level"), ++number));
    }
    _playground = add<PlayGround>({.touchable = false});
    eachFrame([this] {
        if (isPlaying()) _playground->move();
    });
}

// The board's middle stands in the middle below the dashboard. The widest boards would reach past the sides
// of a tall screen if only their height were fitted, so they are fitted to its width as well. The hero, whose
// pictures may stand out over an edge, is no part of the board's size.
void Game::prepare(int level) {
    const Level& plan = _levels.at(level - 1);
    _playground->init(plan);
    _playground->setTouchable(false);
    const Size board{plan.cols * TILE_SIZE * 1.0, plan.rows * TILE_SIZE * 1.0};
    const Rect below = belowDashboard();
    const double scale = std::min({1.0, below.height / board.height, below.width / board.width});
    const Point middle{stageCenter().x, below.y + std::floor(below.height / 2)};
    _playground->place({.at = middle - Point{board.width, board.height} * (scale / 2), .scale = scale});
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

}  // namespace velko::varerarev
