/*
 * Runs the levels on one reusable board: it reads them all when built, and for each level fills
 * the board, fits it into the room below the dashboard and stretches the mat round it. Replay goes
 * through the same two steps, prepare and then init.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"

namespace velko::zeronumbers {
namespace {

constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
// The rug shows this much round the board, less where a tall board leaves no room below it.
constexpr double MAT_MARGIN = 28;
constexpr double MAT_BOTTOM_GAP = 4;
constexpr Borders MAT_BORDERS{48, 48, 48, 48};

}  // namespace

void Game::build() {
    _levels = Level::readAll(dataXML());
    const double height = scaledHeight();
    add<Quad>({.alpha = 0}, Size{stageRect().width, height});
    _mat = add<Image>({.touchable = false}, "mat");
    _playground = add<PlayGround>();
    _btnReplay = add<Button>({.anchor = CENTER}, texture("icon_replay"));
    _btnReplay->setPosition({_btnReplay->width() / 2, TOP + (height - TOP) / 2});
    listen(*_btnReplay, TRIGGERED, [this] { onReplay(); });
}

void Game::prepare(int level) {
    _level = level;
    // Levels count from 1, the list from 0; a number outside the list throws.
    _playground->init(_levels.at(level - 1));
    // Back to full size first, so that the ratio below is not taken from a board shrunk for an
    // earlier level.
    _playground->setScale(1);
    const double room = scaledHeight() - TOP;
    if (_playground->height() > room) _playground->setScale(room / _playground->height());
    _playground->setPosition({std::floor((stageRect().width - _playground->width()) / 2),
                              TOP + std::floor((room - _playground->height()) / 2)});
    const Rect board = _playground->bounds();
    const double below = scaledHeight() - MAT_BOTTOM_GAP - (board.y + board.height);
    // With 10 units left below the board the mat reaches 10 past its top and bottom instead of 28;
    // with none left it ends at the board's edge.
    const double across = MAT_MARGIN, down = std::clamp(below, 0.0, MAT_MARGIN);
    _mat->setPosition({board.x - across, board.y - down});
    _mat->nineSlice({board.width + 2 * across, board.height + 2 * down}, MAT_BORDERS);
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

void Game::onReplay() {
    // Touches are off while a block moves and after the board is cleared, so a replay cannot cut
    // into either.
    if (!_playground->takesTouches()) return;
    prepare(_level);
    init(_level);
}

}  // namespace velko::zeronumbers
