#include "Board.h"

#include <cmath>
#include <optional>

#include "app/controller/SoundManager.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::dozurerizi {

Ring<int> kindPool(int cells) {
    const int copies = static_cast<int>(std::ceil(3.0 * cells / KINDS));
    std::vector<int> kinds;
    for (int kind = 0; kind < KINDS; ++kind) kinds.insert(kinds.end(), copies, kind);
    return Ring<int>(rng().shuffled(std::move(kinds)));
}

bool searchStreakPossible(const LineGrid& grid, int type, Cell cell) {
    LineGrid trial = grid;
    trial.set(cell, type);
    return trial.inLine(cell);
}

namespace {

int pairedKind(const LineGrid& grid) {
    const int bottom = grid.rows() - 1;
    const auto kindAt = [&grid](Cell cell) { return grid.contains(cell) ? grid.at(cell) : LineGrid::EMPTY; };
    for (int col = 0; col < grid.cols(); ++col) {
        const int kind = grid.at({col, bottom});
        for (const int apart : {-2, -1, 1, 2}) {
            if (kindAt({col + apart, bottom}) == kind) return kind;
        }
    }
    for (int col = 0; col < grid.cols(); ++col) {
        const int kind = grid.at({col, bottom - 1});
        if (kindAt({col, bottom - 2}) == kind || kindAt({col, bottom}) == kind) return kind;
    }
    return grid.at({grid.cols() - 1, bottom - 1});
}

bool linesUpInRow(const LineGrid& grid, int kind, int row) {
    for (int col = 0; col < grid.cols(); ++col) {
        if (searchStreakPossible(grid, kind, {col, row})) return true;
    }
    return false;
}

/// The kind that would stand in a line in the first cell of the row, from the left, where one would.
std::optional<int> firstKindLiningUp(const LineGrid& grid, int row) {
    for (int col = 0; col < grid.cols(); ++col) {
        for (int kind = 0; kind < KINDS; ++kind) {
            if (searchStreakPossible(grid, kind, {col, row})) return kind;
        }
    }
    return std::nullopt;
}

}  // namespace

// A pair upright in the two bottom rows, or the last cell's kind, may be a kind that no frog entering the
// bottom of the queue can line up; with no other frog of the queue able to, the play would end on a pond that
// still has lines to make. So such a kind gives way to one that lines up in the bottom row, or, where none
// can, in the row above, which the frog serves once a frog above it has gone.
int getItemForStreak(const LineGrid& grid) {
    const int kind = pairedKind(grid);
    const int bottom = grid.rows() - 1;
    if (linesUpInRow(grid, kind, bottom)) return kind;
    if (const std::optional<int> lining = firstKindLiningUp(grid, bottom)) return *lining;
    return firstKindLiningUp(grid, bottom - 1).value_or(kind);
}

void Board::build() {
    _cascade = add<CascadeBoard>(
        {.at = {COLS * TILE_SIZE / 2, ROWS * TILE_SIZE / 2}},
        CascadeBoard::Options{.cols = COLS,
                              .rows = ROWS,
                              .tileSize = TILE_SIZE,
                              .kinds = KINDS,
                              .copies = static_cast<int>(std::ceil(3.0 * COLS * ROWS / KINDS)),
                              .handling = CascadeBoard::Handling::owner,
                              .makeTile = [](int kind) -> Ptr<Node> { return make<Item>(kind); },
                              .restOffset = {0, Item::OFFSET_Y},
                              .background = "lotus_leaf",
                              .entryRows = 2,
                              .onCleared = [](Node& frog) { static_cast<Item&>(frog).correct(); }});
    listen(*_cascade, TOUCH_ENDED,
           [this](const Touch& touch) { onTap(_cascade->cellAt(touch.in(*_cascade))); });
    listen(*_cascade, STREAK_SUCCESS, [this](int frogs) { emit(STREAK_SUCCESS, frogs); });
    listen(*_cascade, CASCADE_SETTLED, [this] { emit(ADD_ITEM, getItemForStreak(grid())); });
}

int Board::init() {
    _cascade->deal();
    return getItemForStreak(grid());
}

Point Board::restOf(Cell cell) const {
    return _cascade->restOf(cell) + (_cascade->position() - _cascade->pivot());
}

void Board::onTap(Cell cell) {
    setOpen(false);
    playSound(SOUND_SELECT);
    Item* frog = grid().contains(cell) ? getItem(cell) : nullptr;
    if (!frog) return setOpen(true);
    frog->dig();
    emit(SELECT_ITEM, cell);
}

bool Board::checkStreak(Cell cell, int type) {
    const Ptr<Node> frog = _cascade->land(cell, type);
    if (frog) static_cast<Item&>(*frog).correct();
    return frog != nullptr;
}

void Board::hurray() {
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) {
            if (Item* frog = getItem({col, row})) frog->success();
        }
    }
}

}  // namespace velko::dozurerizi
