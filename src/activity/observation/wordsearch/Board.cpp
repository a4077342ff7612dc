/*
 * Draws the letter grid and turns touches into strokes between two cells. A touch fixes the start
 * cell, moves repaint the highlight, and the release hands both cells to the callback with the
 * board locked. The owner then answers through update and has to make the board touchable again
 * before another stroke can start.
 */
#include "Board.h"

#include "engine/input/Touch.h"
#include "text/Utf8.h"

namespace velko::wordsearch {
namespace {

constexpr double FONT_SIZE = 36;
constexpr Color HIGHLIGHT = 0xFFFF00;
constexpr Seconds MARK_TIME = 1s;
constexpr double MARK_RISE = 200;
// 15 by 10 tiles of 56 make 840 by 560, in the board's own units before any scaling by its owner.
constexpr Size GRID{WordGrid::COLS * Board::TILE_SIZE, WordGrid::ROWS* Board::TILE_SIZE};
/// The grid lies in a dark frame, as on the title, over a soft shadow on the ground.
constexpr double RIM = 6;
constexpr Color RIM_COLOR = 0x353C7A;
constexpr Color RIM_LIGHT = 0x6E76C2;
constexpr Point SHADOW_OFFSET{0, 8};
constexpr double SHADOW_ALPHA = 0.3;

}  // namespace

void Board::build() {
    const Rect frame = Rect{Point{}, GRID}.inflated(RIM);
    const auto rim = add<Shape>({.touchable = false});
    rim->fill(Path::rect({frame.origin() + SHADOW_OFFSET, frame.size()}, RIM * 2),
              {.color = BLACK, .alpha = SHADOW_ALPHA});
    rim->fill(Path::rect(frame, RIM), {.color = RIM_COLOR});
    rim->stroke(Path::rect(frame.inflated(-1), RIM - 1), {.color = RIM_LIGHT, .width = 2});
    add<Image>({.touchable = true}, "tile_marble")->tile(GRID);

    // The order of adding is the order of stacking: found words and the highlight lie under the
    // letters, which stay readable, and the verdict marks lie on top.
    _founded = add<Shape>({.touchable = false});
    _highlight = add<Shape>({.touchable = false});
    _letters = add<Node>({.touchable = false});
    _marks = add<Node>({.touchable = false});
    setPivot({0, GRID.height / 2});
    listen(TOUCH_BEGAN, [this](const Touch& touch) {
        _start = cellAt(touch.in(*this));
        _highlight->clear();
        paint(*_highlight, _start, _start, HIGHLIGHT);
    });
    listen(TOUCH_MOVED, [this](const Touch& touch) { onMove(cellAt(touch.in(*this))); });
    listen(TOUCH_ENDED, [this](const Touch& touch) { onEnd(cellAt(touch.in(*this))); });
    listen(TOUCH_CANCELLED, [this] { _highlight->clear(); });
}

// Rounds down rather than towards zero, so a point just outside the left or top edge gets a
// negative cell: x = -10 gives column -1, where a bare cast would give 0 and pass for the grid.
Cell Board::cellAt(Point local) const {
    return {static_cast<int>(std::floor(local.x / TILE_SIZE)),
            static_cast<int>(std::floor(local.y / TILE_SIZE))};
}

void Board::init(const WordGrid& grid) {
    _letters->removeChildren();
    _founded->clear();
    _highlight->clear();
    for (const Cell cell : Grid<bool>(WordGrid::COLS, WordGrid::ROWS).cells()) {
        _letters->add<Text>(
            {.at = {cell.col * TILE_SIZE, cell.row * TILE_SIZE}}, text::utf8(grid.at(cell)),
            TextStyle{.font = Font::label, .size = FONT_SIZE, .color = BLACK, .box = {TILE_SIZE, TILE_SIZE}});
    }
}

// Paints every cell of the line, both ends included; equal ends paint one cell. The loop stops
// only on meeting the last cell, so the ends must share a row, a column or a diagonal: from (0, 0)
// to (2, 1) it would step through (1, 1) and (2, 2) and never end.
void Board::paint(Shape& layer, Cell from, Cell to, Color color) {
    const Cell step{(to.col > from.col) - (to.col < from.col), (to.row > from.row) - (to.row < from.row)};
    for (Cell cell = from;; cell = cell + step) {
        layer.fill(Path::rect({cell.col * TILE_SIZE, cell.row * TILE_SIZE, TILE_SIZE, TILE_SIZE}), {color});
        if (cell == to) break;
    }
}

void Board::onMove(Cell at) {
    const int dx = at.col - _start.col;
    const int dy = at.row - _start.row;
    // A stroke follows the finger only while it lies in a line with the start.
    if (!(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy))) return;
    const auto clamp = [](Cell cell) {
        return Cell{std::clamp(cell.col, 0, WordGrid::COLS - 1), std::clamp(cell.row, 0, WordGrid::ROWS - 1)};
    };
    // Returning before the clear keeps the last good stroke lit while the finger is off the grid.
    if (clamp(at) != at || clamp(_start) != _start) return;
    _highlight->clear();
    paint(*_highlight, _start, at, HIGHLIGHT);
}

void Board::onEnd(Cell at) {
    _highlight->clear();
    const int dx = at.col - _start.col;
    const int dy = at.row - _start.row;
    const bool straight = dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
    const bool inside = at.col >= 0 && at.row >= 0 && at.col < WordGrid::COLS && at.row < WordGrid::ROWS &&
                        _start.col >= 0 && _start.row >= 0 && _start.col < WordGrid::COLS &&
                        _start.row < WordGrid::ROWS;
    if (at == _start || !straight || !inside) return;
    // Locks before the callback, since the callback may unlock the board before it returns;
    // locking afterwards would undo that and leave the board dead.
    setTouchable(false);
    _lastCell = at;
    _onStroke(_start, at);
}

void Board::update(Cell from, Cell to, bool isCorrect) {
    const Point middle{((from.col + to.col) / 2 + 0.5) * TILE_SIZE,
                       ((from.row + to.row) / 2 + 0.5) * TILE_SIZE};
    const auto mark =
        _marks->add<Image>({.at = middle, .anchor = CENTER}, isCorrect ? "icon_correct" : "icon_wrong");
    tween(*mark, MARK_TIME).by(Y, -MARK_RISE).to(ALPHA, 0).ease(ease::cubicIn).then([&mark = *mark] {
        mark.removeFromParent();
    });
    // Found words have a layer of their own because the highlight is wiped by the next touch,
    // while this one lasts until init.
    if (isCorrect) paint(*_founded, from, to, WHITE);
}

}  // namespace velko::wordsearch
