#include "Game.h"

#include "app/Locale.h"

namespace velko::dot2dot {
namespace {

constexpr int SCREEN_COLS = (1280 + TILE_SIZE - 1) / TILE_SIZE;

int screenRows() {
    return (scaledHeight() + TILE_SIZE - 1) / TILE_SIZE;
}

}  // namespace

void Game::build() {
    add<Image>({.touchable = false}, "ground")->tile(stageRect().size());
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    const Layout& layout = rng().pick(_levels.at(level - 1));
    _playground->init(layout);
    _playground->setPosition(Point{(SCREEN_COLS - layout.cols) >> 1, (screenRows() - layout.rows) >> 1} *
                             TILE_SIZE);
}

void Game::init(int /*level*/) {
    setTouchable(true);
}

}  // namespace velko::dot2dot
