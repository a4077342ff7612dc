/*
 * Runs a board on which a timer brings up flowers cell by cell and a frame callback ages them. The
 * flowers live in a fixed pool that build() fills; a second list holds those now showing, and
 * spawn(), age(), hide() and clearGame() keep it in step with the item layer. A touch turns the
 * frames a flower has left into points and reports them.
 */
#include "Game.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "activity/common/Areas.h"
#include "app/Constants.h"
#include "app/view/base/Feedback.h"
#include "engine/input/Touch.h"

namespace velko::fastclick {
namespace {

constexpr Rise POINTS_UP{.distance = 100, .duration = 0.5s, .ease = ease::cubicIn, .fades = true};

}  // namespace

int pointsFor(int framesLeft) {
    // Integer division rounds down: 112 frames left give 20, 56 give 10, and 5 or fewer would give
    // 0, which the lower bound lifts to 1.
    return std::max(1, Game::MAX_SCORE * framesLeft / Circle::TOTAL_COUNT);
}

const char* Game::bedOf(Cell cell) {
    constexpr std::array BEDS{"bed_pebbles", "bed_bricks", "bed_logs", "bed_stones", "bed_willow"};
    // Neither 2 nor 3 shares a factor with the five edgings, so any five neighbours in a row or
    // column differ: row 0 runs 0, 2, 4, 1, 3.
    return BEDS[(2 * cell.col + 3 * cell.row) % BEDS.size()];
}

int Game::rows() {
    return static_cast<int>(std::floor((scaledHeight() - TOP) / CELL_SIZE));
}

Point Game::cellCenter(Cell cell) {
    return {CELL_SIZE * cell.col + CELL_SIZE / 2, CELL_SIZE * cell.row + CELL_SIZE / 2 + TOP};
}

void Game::build() {
    addTouchCatcher(*this);
    addBeds();
    _itemLayer = add<Node>();
    _symbolLayer = add<Node>({.touchable = false});

    for (int i = 0; i < POOL_SIZE; ++i) {
        const auto circle = make<Circle>();
        Circle& touched = *circle;
        // The raw reference stays valid because the pool keeps its flowers when they leave the
        // board.
        circle->listen(TOUCH_ENDED, [this, &touched] { onTouch(touched); });
        _pools.push_back(circle);
    }
    std::vector<Cell> cells;
    for (int row = 0; row < rows(); ++row) {
        for (int col = 0; col < COLS; ++col) cells.push_back({col, row});
    }
    _positions = Ring<Cell>{rng().shuffled(std::move(cells))};

    eachFrame([this] { age(); });
}

void Game::init(int /*level*/) {
    _timer.cancel();
    _timer = every(CREATION_TIME, [this] { spawn(); });
}

void Game::clearGame() {
    _timer.cancel();
    setPlaying(false);
    for (const Ptr<Circle>& circle : _circles) circle->removeFromParent();
    _circles.clear();
}

// A bed of earth marks each cell, so that the lawn shows where flowers may come up. Neighbours are edged
// differently, but no bed tells whether a flower shows in it or is coming: spotting it is the game.
void Game::addBeds() {
    const auto beds = add<Node>({.touchable = false});
    for (int row = 0; row < rows(); ++row) {
        for (int col = 0; col < COLS; ++col) {
            const char* bed = bedOf({col, row});
            beds->add<Image>({.at = cellCenter({col, row}), .anchor = CENTER}, bed);
        }
    }
}

// The six flowers take turns, and so do the cells: a flower still showing moves and starts again.
void Game::spawn() {
    // Brings the flower used longest ago to the back. With six flowers at half a second each, its
    // turn returns after 3 seconds, before an untouched life of 112 frames at 30 a second is over.
    std::ranges::rotate(_pools, _pools.begin() + 1);
    const Ptr<Circle>& circle = _pools.back();
    circle->reset();
    circle->setPosition(cellCenter(_positions.next()));
    // Without this a flower still showing would be listed twice and age two steps a frame.
    std::erase(_circles, circle);
    _circles.push_back(circle);
    _itemLayer->addChild(circle);
}

void Game::age() {
    if (!isPlaying()) return;
    for (auto circle = _circles.rbegin(); circle != _circles.rend();) {
        (*circle)->update();
        if ((*circle)->counter() > 0) {
            ++circle;
            continue;
        }
        (*circle)->removeFromParent();
        // The loop runs backwards, so the erased element's forward iterator is needed. Erasing B
        // from A, B, C returns C, and the reverse iterator made from that goes on with A.
        circle = std::make_reverse_iterator(_circles.erase(std::next(circle).base()));
    }
}

void Game::onTouch(Circle& circle) {
    if (!isPlaying() || !circle.parent()) return;
    playSound(SOUND_SELECT);
    const int points = pointsFor(circle.counter());
    const Point at = circle.position();
    hide(circle);
    showPoints(*_symbolLayer, at, std::to_string(points), POINTS_UP);
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = points, .at = toStage(at)});
}

void Game::hide(Circle& circle) {
    std::erase_if(_circles, [&circle](const Ptr<Circle>& shown) { return shown.get() == &circle; });
    circle.removeFromParent();
}

}  // namespace velko::fastclick
