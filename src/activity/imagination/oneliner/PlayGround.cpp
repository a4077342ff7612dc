/*
 * Runs the round of choosing, tracing and replacing ghosts. Cells and figure indices wait in two
 * queues, from which createGhost takes the next of each. A touched ghost has its figure laid out
 * on the shared board; the board's LEVEL_CLEAR starts vanish, which shrinks the ghost, reports the
 * result and brings up a new one. Touch is off from the last line until that new ghost exists.
 */
#include "PlayGround.h"

#include <numbers>

#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"
#include "engine/Engine.h"

namespace velko::oneliner {
namespace {

constexpr Seconds ANIM_TIME = 0.5s;
constexpr double SMALL_SCALE = 0.1;
constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr int HALF_WIDTH = 640;
constexpr int TOP = DASHBOARD_ROW;

}  // namespace

void PlayGround::build() {
    // 640 / 192 gives 3 columns; the remaining 64 units stay unused.
    _cols = HALF_WIDTH / GHOST_SIZE;
    _rows = (scaledHeight() - TOP) / GHOST_SIZE;
    for (int row = 0; row < _rows; ++row) {
        for (int col = 0; col < _cols; ++col) _coords.push_back({.col = col, .row = row});
    }
    rng().shuffle(_coords);
    refillLevels();

    _ghostLayer = add<Node>();
    _board = add<Board>(Board::Mode::draw);
    _board->setVisible(false);
    // Keeps another ghost from being chosen in the delay before LEVEL_CLEAR, which would change
    // the ghost that vanishes.
    listen(*_board, STROKE_DONE, [this] { setTouchable(false); });
    listen(*_board, LEVEL_CLEAR, [this] { vanish(); });
}

void PlayGround::init() {
    while (std::ssize(_ghosts) < NO_GHOST) createGhost();
}

void PlayGround::clearGame() {
    // Cancelled before the ghosts go, because the end of a vanishing move works on a raw pointer
    // to one of them.
    _moves.cancel();
    _ghosts.clear();
    _ghostLayer->removeChildren();
    _currGhost = nullptr;
    refillLevels();
    _board->setVisible(false);
    // A cancelled vanishing move can no longer turn touch back on.
    setTouchable(true);
}

void PlayGround::refillLevels() {
    _levels.clear();
    for (int level = 0; level < std::ssize(_figures); ++level) _levels.push_back(level);
}

void PlayGround::createGhost() {
    const auto isTaken = [this](Cell cell) {
        return std::ranges::any_of(_ghosts,
                                   [cell](const Ptr<Ghost>& ghost) { return ghost->cell() == cell; });
    };
    Cell cell;
    // A cell goes to the back of the queue even when it is taken. The loop ends only if some cell
    // has no ghost, so there must be more cells than ghosts on show.
    do {
        cell = _coords.front();
        _coords.pop_front();
        _coords.push_back(cell);
    } while (isTaken(cell));
    // Figures come round in turn: with four of them the order is 0, 1, 2, 3, 0.
    const int level = _levels.front();
    _levels.pop_front();
    _levels.push_back(level);

    const Point center{cell.col * GHOST_SIZE + GHOST_SIZE / 2, TOP + cell.row * GHOST_SIZE + GHOST_SIZE / 2};
    const auto ghost = _ghostLayer->add<Ghost>({.at = center}, cell, level);
    ghost->init(_figures[level]);
    ghost->swing(true);
    ghost->listen(TOUCH_ENDED, [this, &ghost = *ghost] { choose(ghost); });
    _moves.tween(*ghost, ANIM_TIME)
        .from(SCALE_X, SMALL_SCALE)
        .from(SCALE_Y, SMALL_SCALE)
        .from(ROTATION, -FULL_TURN);
    _ghosts.push_back(ghost);
}

void PlayGround::choose(Ghost& ghost) {
    playSound(SOUND_SHUFFLE);
    bubble(INSTRUCTION_ACTION);
    _currGhost = &ghost;
    _board->init(_figures[ghost.level()], ghost.level());
    _board->setPosition({});
    const Rect bounds = _board->localBounds();
    const int width = static_cast<int>(bounds.width);
    const int height = static_cast<int>(bounds.height);
    // Centres the board in the right half: a width of 256 gives x = 640 + 192 = 832. The flame
    // height moves it down by half that height.
    _board->place({.at = {HALF_WIDTH + ((HALF_WIDTH - width) >> 1),
                          (scaledHeight() - height + static_cast<int>(_board->offsetY())) >> 1},
                   .visible = true,
                   .touchable = true});
}

void PlayGround::vanish() {
    playSound(SOUND_SUCCESS);
    _board->setVisible(false);
    setTouchable(false);
    Ghost* ghost = std::exchange(_currGhost, nullptr);
    if (!ghost) return;
    _moves.tween(*ghost, ANIM_TIME).scaleTo(SMALL_SCALE).by(ROTATION, FULL_TURN).then([this, ghost] {
        // Set before LEVEL_COMPLETE goes out, because the award is worked out from it: index 4
        // earns 10 + 4 + 1 = 15.
        _clearedLevel = ghost->level();
        bubble(LEVEL_COMPLETE, {SUCCESS});
        _coords.push_back(ghost->cell());
        // Must come before createGhost, which would otherwise still count this ghost's cell as
        // taken.
        std::erase_if(_ghosts, [ghost](const Ptr<Ghost>& shown) { return shown.get() == ghost; });
        ghost->removeFromParent();
        createGhost();
        setTouchable(true);
    });
}

}  // namespace velko::oneliner
