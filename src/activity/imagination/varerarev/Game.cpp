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

// The board's middle stands in the middle below the dashboard. It is fitted, rim and all, to the width as
// well as the height, so that the widest boards keep a strip of grass at the sides of a tall screen. The
// hero, whose pictures may stand out over an edge, is no part of the board's size.
void Game::prepare(int level) {
    const Level& plan = _levels.at(level - 1);
    _playground->init(plan);
    _playground->setTouchable(false);
    const Size board{plan.cols * TILE_SIZE * 1.0, plan.rows * TILE_SIZE * 1.0};
    constexpr double MARGIN = 12;
    const Rect below = belowDashboard();
    const Size framed{board.width + 2 * PlayGround::RIM, board.height + 2 * PlayGround::RIM};
    const double scale = std::min(
        {1.0, (below.height - 2 * MARGIN) / framed.height, (below.width - 2 * MARGIN) / framed.width});
    const Point middle{stageCenter().x, below.y + std::floor(below.height / 2)};
    _playground->place({.at = middle - Point{board.width, board.height} * (scale / 2), .scale = scale});
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

}  // namespace velko::varerarev
