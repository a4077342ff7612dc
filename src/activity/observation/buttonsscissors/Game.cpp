/*
 * Deals a layout to the playground, fits it on the screen and reports how the level ends. Clearing
 * the board reports a success and the Replay button a failure; neither deals again here, which is
 * left to a new call of prepare().
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"

namespace velko::buttonsscissors {
namespace {

constexpr double REPLAY_X = 100;

}  // namespace

void Game::build() {
    _layouts = readLayouts(dataXML());
    addTouchCatcher(*this);
    _things = add<Image>({.touchable = false}, "sewing_things");
    _things->setPosition({0, scaledHeight() - _things->height()});
    _playground = add<PlayGround>([this] { onCleared(); });
    _btnReplay = add<Button>(texture("icon_replay"));
    const Rect below = belowDashboard();
    _btnReplay->setPosition({REPLAY_X, below.y + std::floor((below.height - _btnReplay->height()) / 2)});
    listen(*_btnReplay, TRIGGERED, [this] { report(FAIL); });
}

void Game::prepare(int level) {
    // With three groups, level 7 uses index 2.
    const std::vector<Layout>& group = _layouts.at(std::clamp<std::size_t>(level, 1, _layouts.size()) - 1);
    _playground->init(rng().pick(group));
    const Rect below = belowDashboard();
    const Rect grid = _playground->localBounds();
    // Jeans are shrunk but never enlarged: a grid 600 high in a space of 480 gets a scale of 0.8.
    _playground->place({.at = {stageRect().width / 2, below.y + std::floor(below.height / 2)},
                        .scale = std::min(1.0, below.height / grid.height)});
    _playground->setPivot(grid.center());
    // Measured last, because the bounds depend on the scale, position and pivot just set.
    _things->setVisible(!isInstruction() && _things->y() >= _playground->boundsIn(*this).bottom());
}

// A cleared layout takes no Replay until the next starts.
void Game::onCleared() {
    setTouchable(false);
    setPlaying(false);
    report(SUCCESS);
}

}  // namespace velko::buttonsscissors
