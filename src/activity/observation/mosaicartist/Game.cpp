#include "Game.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"

namespace velko::mosaicartist {
namespace {

constexpr double TOP = 64;

}  // namespace

void Game::build() {
    _playground = add<PlayGround>({.touchable = false});
}

void Game::prepare(int level) {
    const std::vector<std::vector<Plan>>& plans = sharedByActivity<Plans>().byPosition;
    const std::vector<Plan>& group = plans.at(std::clamp<std::size_t>(level, 0, plans.size() - 1));
    PlayGround& board = *_playground;
    board.setTouchable(false);
    board.setScale(1);
    board.init(rng().pick(group));
    const double free = scaledHeight() - TOP;
    const Size size = board.bounds().size();
    const double scale = size.height > free ? free / size.height : 1;
    board.setScale(scale);
    board.setPosition({std::floor((stageRect().width - size.width * scale) / 2),
                       TOP + std::floor((free - size.height * scale) / 2)});
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

void Game::stop() {
    BaseGame::stop();
    _playground->stop();
}

}  // namespace velko::mosaicartist
