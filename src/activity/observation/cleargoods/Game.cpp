#include "Game.h"

#include <array>

#include "activity/common/Areas.h"
#include "engine/Engine.h"

namespace velko::cleargoods {
namespace {

constexpr std::array<std::array<int, 2>, 5> LEVELS{{{2, 2}, {3, 2}, {4, 2}, {4, 3}, {5, 3}}};
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr int TOP = DASHBOARD_ROW;

}  // namespace

void Game::build() {
    _playground = add<PlayGround>();
    // A cleared unit goes up at once, and the next comes down when the level after it is dealt; the
    // tutorial's stays, sold out under its signs.
    listen(*_playground, LEVEL_COMPLETE, [this] {
        if (!isInstruction()) slideOut();
    });
}

void Game::prepare(int level) {
    const auto [cols, rows] = LEVELS[std::min<std::size_t>(level, LEVELS.size()) - 1];
    PlayGround& board = *_playground;
    board.killTweens();
    board.clearGame();
    board.init(cols, rows);
    const Size size = board.bounds().size();
    const double y = TOP + std::floor((scaledHeight() - TOP - size.height) / 2);
    board.setPosition({std::floor((stageRect().width - size.width) / 2), -size.height});
    tween(board, SLIDE_TIME).to(Y, y);
}

void Game::slideOut() {
    PlayGround& board = *_playground;
    tween(board, SLIDE_TIME).to(Y, -2 * board.bounds().height);
    board.clearGame();
}

void Game::clearGame() {
    slideOut();
}

}  // namespace velko::cleargoods
