/*
 * Draws the wall and turns a tap into a timed chain of removal, fall, column closing and end
 * check. `_board` decides what changes and `_gifts` holds the picture for each cell; the steps
 * change both, so that they agree cell for cell. `_busy` holds further taps off until the chain
 * ends. The tweens and delays belong to `_round`, which `removeGifts` cancels before a new deal.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::collapse {
namespace {

constexpr Seconds DISAPPEAR_TIME = 0.2s;
constexpr Seconds FALLING_TIME = 0.1s;
constexpr Seconds INTERVAL_TIME = 0.1s;
/// A lone gift is marked wrong a moment before it goes.
constexpr Seconds LONE_GIFT_DELAY = 0.1s;
constexpr Seconds DEAL_TIME = 0.1s;
constexpr Seconds DEAL_ROW_DELAY = 0.02s;
constexpr Seconds DEAL_COL_DELAY = 0.01s;
constexpr double BOARD_X = 64;

Point centerOf(Cell cell) {
    return Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE;
}

}  // namespace

void Game::build() {
    addTouchCatcher(*this);
    _wall = add<Node>({.at = {BOARD_X, scaledHeight() - ROWS * TILE_SIZE}});
    _wall->add<Quad>({.alpha = 0}, Size{COLS, ROWS} * TILE_SIZE);
    _wall->listen(TOUCH_ENDED, [this](const Touch& touch) { onTap(touch.in(*_wall)); });
}

Point Game::stageSpotOf(Cell cell) const {
    return _wall->toStage(centerOf(cell));
}

void Game::init(int level) {
    removeGifts();
    // Level 1 deals 2 kinds. The cap at the number of pictures keeps each kind a valid index for
    // `at` below, which would throw otherwise.
    const int kinds = std::min<int>(level + 1, std::ssize(_itemTextures));
    _board = Board::dealt(kinds, rng());
    // Built from the bottom up, the rows fall in from the top down.
    for (int row = ROWS - 1; row >= 0; --row) {
        for (int col = 0; col < COLS; ++col) {
            const Cell cell{col, row};
            const Point spot = centerOf(cell);
            auto gift =
                _wall->add<Image>({.at = spot - Point{0, ROWS * TILE_SIZE}, .anchor = CENTER, .alpha = 0},
                                  _itemTextures.at(_board.kindAt(cell)));
            // Delays grow with row and column: the top left gift starts at once, the bottom right
            // one after 0.02 * 5 + 0.01 * 11 = 0.21 s.
            _round.tween(*gift, DEAL_TIME)
                .moveTo(spot)
                .to(ALPHA, 1)
                .delay(DEAL_ROW_DELAY * row + DEAL_COL_DELAY * col);
            _gifts[cell] = gift;
        }
    }
}

void Game::clearGame() {
    removeGifts();
    _board = Board();
}

void Game::removeGifts() {
    // Cancelled first, so that no tween or delayed step is left to act on a gift disposed below.
    _round.cancel();
    _busy = false;
    for (Ptr<Image>& gift : _gifts) {
        if (gift) std::exchange(gift, nullptr)->dispose();
    }
}

void Game::onTap(Point point) {
    if (!takesTaps()) return;
    _busy = true;
    playSound(SOUND_SELECT);
    // Rounding down matters left of and above the wall: x = -10 gives column -1, where a plain
    // cast would give 0.
    const Cell cell{static_cast<int>(std::floor(point.x / TILE_SIZE)),
                    static_cast<int>(std::floor(point.y / TILE_SIZE))};
    const std::vector<Cell> group = _board.group(cell);
    if (group.empty()) {
        _busy = false;
    } else if (group.size() > 1) {
        removeItems(group);
    } else {
        playSound(SOUND_WRONG);
        report(FAIL);
        _round.after(LONE_GIFT_DELAY, [this, group] { removeItems(group); });
    }
}

// Each step does nothing once the game has stopped, as when the time runs out under it.
void Game::removeItems(const std::vector<Cell>& group) {
    if (!isPlaying()) return;
    playSound(SOUND_CORRECT);
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = static_cast<int>(group.size())});
    _board.remove(group);
    for (const Cell cell : group) {
        Image& gift = *std::exchange(_gifts[cell], nullptr);
        _round.tween(gift, DISAPPEAR_TIME).to(ALPHA, 0).then([&gift] { gift.dispose(); });
    }
    // Both delays count from the removal: the fall starts at 0.3 s and ends at 0.4 s, and the
    // columns close at 0.5 s.
    _round.after(DISAPPEAR_TIME + INTERVAL_TIME, [this] {
        if (isPlaying()) slide(_board.fall());
    });
    _round.after(DISAPPEAR_TIME + FALLING_TIME + 2 * INTERVAL_TIME, [this] { closeColumns(); });
}

void Game::slide(const std::vector<Move>& moves) {
    for (const auto& [from, to] : moves) {
        // A move's target must be vacated before its turn, since the handle there is overwritten.
        Ptr<Image>& gift = _gifts[to] = std::exchange(_gifts[from], nullptr);
        _round.tween(*gift, FALLING_TIME).moveTo(centerOf(to));
    }
}

void Game::closeColumns() {
    if (!isPlaying()) return;
    const std::vector<Move> moves = _board.closeColumns();
    slide(moves);
    if (moves.empty()) return checkLevelEnd();
    _round.after(2 * INTERVAL_TIME, [this] { checkLevelEnd(); });
}

void Game::checkLevelEnd() {
    _busy = false;
    if (_board.isEmpty()) report(SUCCESS);
}

}  // namespace velko::collapse
