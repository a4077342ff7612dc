#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/Random.h"

namespace velko::cookietrail {
namespace {

constexpr int MINE_HEIGHT = 960;

}  // namespace

void Game::build() {
    add<Quad>({.alpha = 0}, stageRect().size());
    // The mine round the board, centred on the stage like the board.
    add<Image>({.at = {0, static_cast<double>((scaledHeight() - MINE_HEIGHT) / 2)}, .touchable = false},
               "mine");
    _playGround = add<PlayGround>();
}

void Game::prepare(int level) {
    _playGround->init(rng().pick(_levels.at(level - 1)));
    const double frame = PlayGround::FRAME_SIZE;
    const Size board{COLS * TILE_SIZE + 2 * frame, ROWS * TILE_SIZE + 2 * frame};
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    _playGround->setScale(board.height > room ? room / board.height : 1);
    _playGround->setPivot({COLS * TILE_SIZE / 2, ROWS * TILE_SIZE / 2});
    _playGround->setPosition({stageRect().width / 2, BaseDashBoard::BOARD_HEIGHT + std::floor(room / 2)});
}

void Game::init(int /*level*/) {
    _playGround->setTouchable(true);
}

}  // namespace velko::cookietrail
