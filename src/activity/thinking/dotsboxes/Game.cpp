/*
 * Sets the playing field and the markers on the stage and ties them to the playground's events.
 * Preparing a level builds and fits its board with touch off, and `init` then opens it to the
 * player.
 */
#include "Game.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "activity/common/Sign.h"
#include "app/view/base/BaseDashBoard.h"

namespace velko::dotsboxes {
namespace {

constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
constexpr int NO_TRIALS = 3;
constexpr double MARKER_SPACING = 1.5;
/// Dots of each board size: rows, then columns. Past the last, the last again.
constexpr std::array<std::array<int, 2>, 2> LEVELS{{{3, 3}, {4, 6}}};

}  // namespace

void Game::build() {
    _playground = add<PlayGround>();
    const auto column = add<Node>({.touchable = false});
    for (int i = 0; i < NO_TRIALS; ++i) {
        const auto marker = column->add<Image>("icon_trial");
        marker->setY(MARKER_SPACING * marker->height() * i);
        _trials.push_back(marker);
    }
    _done.assign(NO_TRIALS, false);
    column->setY(std::floor(TOP + (scaledHeight() - TOP - column->height()) / 2));

    // The sign reads the same in both languages.
    _thinking = addSign(*this, "생각 중", {.clip = "thinking_"});

    listen(*_playground, AI_THINKING, [this](bool thinking) { _thinking->setVisible(thinking); });
    listen(*_playground, LEVEL_COMPLETE, [this] { completeMarker(); });
}

void Game::prepare(int level) {
    _level = level;
    // Levels count from 1: level 1 gives 3 by 3 dots, level 2 and above 4 rows of 6.
    const auto [rows, cols] = LEVELS[std::min<std::size_t>(level, LEVELS.size()) - 1];
    _playground->init(rows, cols);
    _playground->setTouchable(false);
    // A new board cancels the computer's pending move, and with it the event that would have
    // hidden the sign.
    _thinking->setVisible(false);
    // Undoes the last board's scale, so that the ratio below is taken from the full size.
    _playground->setScale(1);
    const double room = scaledHeight() - TOP;
    if (_playground->height() > room) _playground->setScale(room / _playground->height());
    // Measured after scaling; moving by the difference also allows for the fence, which starts
    // left of and above the origin.
    const Rect box = _playground->bounds();
    _playground->moveBy({std::floor((stageRect().width - box.width) / 2) - box.x,
                         TOP + std::floor((room - box.height) / 2) - box.y});
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

void Game::clearGame() {
    _done.assign(NO_TRIALS, false);
    for (const Ptr<Image>& marker : _trials) marker->setTexture("icon_trial");
    _thinking->setVisible(false);
}

void Game::completeMarker() {
    // Levels past the third share the last marker.
    const int index = std::min(_level, NO_TRIALS) - 1;
    _done[index] = true;
    _trials[index]->setTexture("icon_complete");
}

}  // namespace velko::dotsboxes
