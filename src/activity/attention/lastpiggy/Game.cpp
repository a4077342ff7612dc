/*
 * Loads the pens once, lays out the one for the level, and judges the board after each move. A try
 * goes on while the board is neither won nor out of moves; once it is finished or given up, touch
 * is closed and a result reported.
 */
#include "Game.h"

#include "HelpBar.h"
#include "activity/common/Areas.h"

namespace velko::lastpiggy {

void Game::build() {
    for (const XmlNode level : dataXML().children(isInstruction() ? "sample" : "level")) {
        _levels.push_back(Level::parse(level.text()));
    }
    if (std::ssize(_levels) < (isInstruction() ? 1 : NO_LEVELS)) throw DataError("there are too few pens");

    _playground = add<PlayGround>();
    _btnReplay = add<Button>(texture("icon_replay"));
    _btnReplay->place({.at = {_btnReplay->width() / 2, belowDashboard().center().y}, .anchor = CENTER_LEFT});
    _helpLayer = add<Node>();

    listen(*_playground, PIGGY_MOVED, [this] { onPiggyMoved(); });
    listen(*_btnReplay, TRIGGERED, [this] {
        setTouchable(false);
        report(FAIL);
    });
}

void Game::prepare(int level) {
    _helpLayer->removeChildren();
    _playground->init(_levels.at(level - 1).board);
    _playground->fitInto(belowDashboard());
}

void Game::init(int level) {
    if (const auto& help = _levels.at(level - 1).help) _helpLayer->add<HelpBar>(*help);
}

void Game::onPiggyMoved() {
    playSound(SOUND_CORRECT);
    reportStep(SUCCESS);
    const Board& board = _playground->board();
    if (!board.isWon() && board.hasMove()) return;
    // Touch goes off first, so that no further move or replay comes in the second before the
    // report; the outcome is captured now.
    setTouchable(false);
    _verdict = after(1s, [this, won = board.isWon()] { report(resultOf(won)); });
}

}  // namespace velko::lastpiggy
