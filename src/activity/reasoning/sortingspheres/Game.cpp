/*
 * Deals a random rack for a level and decides when it may be played. `prepare` locks the board and
 * lays it out, `init` unlocks it, and a solved rack or a press of Retry locks it again, Retry also
 * reporting a failure.
 */
#include "Game.h"

#include <numeric>

#include "activity/common/Areas.h"

namespace velko::sortingspheres {
namespace {

constexpr double RETRY_SIZE = 64;
constexpr Color RETRY_COLOR = 0xE8503A;

}  // namespace

void Game::build() {
    _playGround = add<PlayGround>();
    // In the demo the button stands clear of the message band.
    const Point corner{0, isInstruction() ? BaseDashBoard::BOARD_HEIGHT : 0};
    _btnRetry = add<Button>(
        {.at = corner, .touchable = false},
        ButtonStyle{.size = {RETRY_SIZE, RETRY_SIZE}, .color = RETRY_COLOR, .icon = texture("icon_update")});
    listen(*_btnRetry, TRIGGERED, [this] { restartLevel(); });
    listen(*_playGround, LEVEL_COMPLETE, [this] { lock(); });
}

void Game::prepare(int level) {
    lock();
    // Levels count from 1, their groups from 0.
    const Level& entry = rng().pick(_levels.at(level - 1));
    // A shuffled list of all sphere pictures, so two colours of a rack cannot get the same one.
    std::vector<int> palette(textures("sphere_").size());
    std::iota(palette.begin(), palette.end(), 0);
    rng().shuffle(palette);
    std::vector<int> order(entry.layout.size());
    std::iota(order.begin(), order.end(), 0);
    rng().shuffle(order);
    _playGround->init(entry, palette, order);

    // Measured only after the deal, since the number of tubes sets the width.
    const Rect bounds = _playGround->localBounds();
    _playGround->setPivot(bounds.center());
    const Rect area = belowDashboard();
    _playGround->setPosition({area.center().x, std::floor(area.y + area.height / 2)});
}

void Game::init(int /*level*/) {
    _playGround->setTouchable(true);
    _btnRetry->setTouchable(true);
}

void Game::restartLevel() {
    _playGround->clearGame();
    lock();
    report(FAIL);
}

void Game::lock() {
    _playGround->setTouchable(false);
    _btnRetry->setTouchable(false);
}

}  // namespace velko::sortingspheres
