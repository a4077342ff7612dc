#include "Game.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "activity/common/Areas.h"
#include "activity/common/Notice.h"
#include "engine/Engine.h"

namespace velko::dozurerizi {
namespace {

constexpr double MARGIN = 112;
constexpr double TOP_BAND = DASHBOARD_BAND;
constexpr double PLANTS_X = MARGIN + 2 * TILE_SIZE;
/// Of the near bank's picture, across the bottom of the screen.
constexpr double BANK_HEIGHT = 120;
/// Of the far bank's picture, down to the water's edge, across the top.
constexpr double FAR_BANK_HEIGHT = 100;
constexpr double BANK_GAP = 8;
/// In every language.
constexpr const char* NOTICE_TEXT = "더 이상 움직일 수 없습니다.";
/// A frog that missed flies back, and the board takes taps again once it is home.
constexpr Seconds RETURN_TIME = 2 * Game::JUMP_TIME;

}  // namespace

void Game::build() {
    const double top = TOP_BAND + std::floor((scaledHeight() - TOP_BAND - ROWS * TILE_SIZE) / 2);
    addTouchCatcher(*this);
    addPond(top);
    addPlants();
    _queue = add<Queue>({.at = {MARGIN, top}});
    _board = add<Board>({.at = {stageRect().width - MARGIN - COLS * TILE_SIZE, top}});
    _notice = addNotice(*this, NOTICE_TEXT);
    listen(*_board, SELECT_ITEM, [this](Cell cell) { onSelectItem(cell); });
    listen(*_board, ADD_ITEM, [this](int type) { onAddItem(type); });
    listen(*_board, STREAK_SUCCESS,
           [this](int frogs) { emit(UPDATE_SCORE, {.result = SUCCESS, .score = frogs * STREAK_SCORE}); });
}

void Game::addPond(double boardTop) {
    const Rect stage = stageRect();
    // In the tutorial the message band lies where the far bank would, and the water under it is the paper.
    if (!isInstruction()) add<Image>({.touchable = false}, "pond_far")->setWidth(stage.width);
    // The near bank keeps clear of the frogs' lowest row, on a short screen partly below the bottom edge.
    const double boardBottom = boardTop + ROWS * TILE_SIZE;
    const double bankTop = std::max(stage.bottom() - BANK_HEIGHT, boardBottom + BANK_GAP);
    add<Image>({.at = {0, bankTop}, .touchable = false}, "pond_bank");
    // Open water above and below the frogs, where the screen leaves enough of it.
    const std::array<std::pair<double, double>, 2> gaps{
        {{FAR_BANK_HEIGHT, boardTop}, {boardBottom, bankTop}}};
    for (int i = 0; i < std::ssize(gaps); ++i) {
        const Texture open = texture("pond_open_" + std::to_string(i + 1));
        const auto [from, to] = gaps.at(i);
        if (to - from < open.height()) continue;
        add<Image>({.at = {0, std::floor((from + to - open.height()) / 2)}, .touchable = false}, open);
    }
}

// Each plant shows one of the pictures, all of them equally often, in no order.
void Game::addPlants() {
    const std::vector<Texture> plants = textures("water_plant");
    const int n = static_cast<int>(plants.size());
    std::vector<int> picks;
    for (int i = 0; i < n * n; ++i) picks.push_back(i % n);
    Ring<int> order(rng().shuffled(std::move(picks)));
    const int count = static_cast<int>(std::ceil(scaledHeight() / TILE_SIZE));
    for (int i = 1; i <= count; ++i) {
        add<Image>({.at = {PLANTS_X, i * TILE_SIZE}, .anchor = BOTTOM_CENTER, .touchable = false},
                   plants.at(order.next()));
    }
}

void Game::prepare(int /*level*/) {
    _round.cancel();
    _failReport.cancel();
    _notice->setVisible(false);
}

void Game::init(int /*level*/) {
    _round.cancel();
    // A pond must offer a move, or the level could only wait for its time to run out, and a tutorial's
    // practice could never end.
    constexpr int DEALS = 20;
    for (int deal = 0; deal < DEALS; ++deal) {
        _queue->init(_board->init());
        if (canMove()) break;
    }
    _board->setOpen(true);
}

void Game::stop() {
    BaseGame::stop();
    _board->setPlaying(false);
    _board->hurray();
    _queue->hurray();
    _failReport.cancel();
}

void Game::clearGame() {
    _round.cancel();
    _failReport.cancel();
    _board->clear();
    _queue->clear();
    _notice->setVisible(false);
}

bool Game::canMove() const {
    for (int row = 0; row < ROWS; ++row) {
        const Item* frog = _queue->getItem(row);
        if (!frog) continue;
        for (int col = 0; col < COLS; ++col) {
            if (searchStreakPossible(_board->grid(), frog->type(), {col, row})) return true;
        }
    }
    return false;
}

// The jumper leaps half the way up and half the way down, and lands on the tapped frog.
void Game::onSelectItem(Cell cell) {
    Item* jumper = _queue->getItem(cell.row);
    if (!jumper) return _board->setOpen(true);
    const Point from = _queue->position() + jumper->position();
    const Point to = _board->position() + _board->restOf(cell);
    const double half = std::floor((to.x - from.x) / 2);
    jumper->jump();
    jumper->tween(*jumper, JUMP_TIME)
        .moveBy({half, -TILE_SIZE})
        .ease(ease::cubicIn)
        .then([this, jumper, half, cell] {
            jumper->tween(*jumper, JUMP_TIME)
                .moveBy({half, TILE_SIZE})
                .ease(ease::cubicOut)
                .then([this, cell] { onLanding(cell); });
        });
    _currRow = cell.row;
}

void Game::onLanding(Cell cell) {
    Item& jumper = *_queue->getItem(cell.row);
    if (_board->checkStreak(cell, jumper.type())) {
        _queue->take(cell.row)->dispose();
        return;
    }
    const double half = std::floor((_queue->restOf(cell.row).x - jumper.x()) / 2);
    jumper.jump();
    jumper.tween(jumper, JUMP_TIME).moveBy({half, -TILE_SIZE}).ease(ease::cubicIn).then([&jumper, half] {
        jumper.tween(jumper, JUMP_TIME).moveBy({half, TILE_SIZE}).ease(ease::cubicOut).then([&jumper] {
            jumper.idle();
        });
    });
    _round.after(RETURN_TIME, [this, cell] {
        if (Item* frog = _board->getItem(cell)) frog->idle();
        _board->setOpen(true);
    });
}

void Game::onAddItem(int type) {
    _queue->addItem(_currRow, type);
    if (canMove()) return report(SUCCESS);
    _notice->setVisible(true);
    _failReport = after(NOTICE_TIME, [this] { report(FAIL); });
}

}  // namespace velko::dozurerizi
