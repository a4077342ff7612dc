#include "Game.h"

#include "app/view/base/BaseDashBoard.h"
#include "engine/Engine.h"

namespace velko::railroadtycoon {
namespace {

constexpr Seconds MOVE_TIME = 0.5s;
constexpr Seconds SLIDE_IN_TIME = 1s;
/// The blocks show for a second, fade for half a second, and then the board takes touches.
constexpr Seconds TOUCHABLE_AFTER = 1.5s;
constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
/// Of the screen's height, in the tutorial.
constexpr double DEMO_HEIGHT = 0.75;

}  // namespace

void Game::build() {
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, BLACK);
    _playground = add<PlayGround>();
    listen(*_playground, LEVEL_COMPLETE, [this](const LevelResult& level) {
        if (isInstruction()) return report(level.result);
        PlayGround& board = *_playground;
        _round.tween(board, MOVE_TIME).to(Y, scaledHeight() + board.height());
        _round.after(2 * MOVE_TIME, [this, result = level.result] { report(result); });
    });
}

void Game::prepare(int level) {
    _round.cancel();
    _playground->build(isInstruction() ? tutorialLayout() : layOut(level));
    place();
}

void Game::place() {
    PlayGround& board = *_playground;
    const Size unscaled = {board.railway().layout().cols * PlayGround::TILE_SIZE,
                           board.railway().layout().rows * PlayGround::TILE_SIZE};
    if (isInstruction()) {
        board.setScale(DEMO_HEIGHT * scaledHeight() / unscaled.height);
        board.setPivot({unscaled.width / 2, unscaled.height / 2});
        board.setTouchable(true);
        board.setPosition({stageRect().width / 2, static_cast<double>(scaledHeight() >> 1)});
        return;
    }
    // Fitted to the width as well as to the height, so that a wide board keeps its train and its home on
    // the screen.
    const double room = scaledHeight() - TOP;
    board.setScale(std::min({1.0, room / unscaled.height, stageRect().width / unscaled.width}));
    const Size size = board.bounds().size();
    const int x = (static_cast<int>(stageRect().width) - static_cast<int>(size.width)) >> 1;
    const int y = static_cast<int>(TOP) + ((static_cast<int>(room) - static_cast<int>(size.height)) >> 1);
    board.setTouchable(false);
    board.setPosition({static_cast<double>(x), -size.width});
    _round.tween(board, SLIDE_IN_TIME).to(Y, y);
}

void Game::init(int /*level*/) {
    PlayGround& board = *_playground;
    board.conceal();
    if (isInstruction()) return;
    setPlaying(false);
    _round.after(TOUCHABLE_AFTER, [this, &board] {
        board.setTouchable(true);
        setPlaying(true);
    });
}

void Game::clearGame() {
    _round.cancel();
    _playground->setTouchable(false);
}

}  // namespace velko::railroadtycoon
