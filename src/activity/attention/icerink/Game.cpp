/*
 * Draws a puzzle for the level and connects the board with the retry button. prepare() sets the
 * rink up untouchable, and init() then opens it to touch and shows the button.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/Random.h"

namespace velko::icerink {

void Game::build() {
    _playground = add<PlayGround>();
    _btnRetry = add<Button>({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, texture("btn_retry"));

    // The level completes only after a delay; without this, a retry in between could fail a solved
    // rink.
    listen(*_playground, LEVEL_CLEAR, [this] { _btnRetry->setVisible(false); });
    listen(*_btnRetry, TRIGGERED, [this] {
        clearGame();
        report(FAIL);
    });
}

void Game::prepare(int level) {
    clearGame();
    _playground->init(rng().pick(_levels.at(level - 1)));
    _playground->fitInto(isInstruction() ? demoArea() : belowDashboard());
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
    _btnRetry->setVisible(true);
}

void Game::clearGame() {
    setPlaying(false);
    _playground->reset();
    _btnRetry->setVisible(false);
}

}  // namespace velko::icerink
