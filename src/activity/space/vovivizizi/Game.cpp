/*
 * Loads the boards once, then for each level picks one at random and fits it into the room below
 * the dashboard.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"

namespace velko::vovivizizi {
namespace {

constexpr int TOP = DASHBOARD_ROW;

}  // namespace

void Game::build() {
    _groups = readBoards(dataXML());
    // `prepare` looks up group `level - 1`, so each level needs its own.
    if (std::ssize(_groups) < NO_LEVELS) throw DataError("the data file has boards for too few levels");
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    _level = level;
    PlayGround& board = *_playground;
    board.setScale(1);
    board.init(rng().pick(_groups.at(level - 1)));
    // The ring of holes round the grid belongs to the board's drawing.
    const Rect drawn = board.boundsIn(board);
    const double room = scaledHeight() - TOP;
    // Only ever shrinks: a drawing 800 high in a room of 600 gets 0.75.
    if (drawn.height > room) board.setScale(room / drawn.height);
    board.setPivot(drawn.center());
    board.setPosition({stageRect().width / 2, static_cast<double>(TOP + (static_cast<int>(room) >> 1))});
}

void Game::init(int /*level*/) {
    // A board already solved takes no drags.
    _playground->setTouchable(!_playground->board().isSolved());
}

}  // namespace velko::vovivizizi
