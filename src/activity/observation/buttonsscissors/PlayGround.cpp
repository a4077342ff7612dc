/*
 * Turns touches on the jeans into strokes on the board and shows the result on the buttons. The
 * board decides what is selected or cut; after each change the highlights are set from it again,
 * and cut buttons are released one by one. Nothing happens until init() has supplied a board.
 */
#include "PlayGround.h"

#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::buttonsscissors {

void PlayGround::build() {
    _jeans = add<Image>({.touchable = true}, "tex_jeans");
    _buttonLayer = add<Node>({.touchable = false});
    listen(TOUCH_BEGAN, [this](const Touch& touch) {
        const Cell cell = cellAt(touch.in(*this));
        // The board does not check cells itself, so those outside the grid are stopped here.
        if (!_board || !_board->contains(cell)) return;
        _board->begin(cell);
        showSelection();
    });
    listen(TOUCH_MOVED, [this](const Touch& touch) { onGroundTouch(touch.in(*this), false); });
    listen(TOUCH_ENDED, [this](const Touch& touch) { onGroundTouch(touch.in(*this), true); });
    listen(TOUCH_CANCELLED, [this] { cancelStroke(); });
}

void PlayGround::init(const Layout& layout) {
    _board.emplace(layout);
    _jeans->tile({layout.cols * TILE_SIZE, layout.rows * TILE_SIZE});
    _buttonLayer->removeChildren();
    for (const Cell cell : _board->grid().cells()) {
        const std::size_t index = cell.row * layout.cols + cell.col;
        // Buttons are kept and reused, the list growing to the largest layout so far; a smaller
        // one leaves the surplus off the layer. In a layout 4 wide, column 1 of row 2 has index 9.
        if (_buttons.size() <= index) _buttons.push_back(make<ColorButton>());
        ColorButton& button = *_buttons[index];
        button.init(_board->at(cell));
        button.setPosition({(cell.col + 0.5) * TILE_SIZE, (cell.row + 0.5) * TILE_SIZE});
        _buttonLayer->addChild(_buttons[index]);
    }
}

Cell PlayGround::cellAt(Point local) {
    // Rounding down puts a point half a tile left of the jeans in column -1, outside the grid; a
    // bare cast would give column 0.
    return {static_cast<int>(std::floor(local.x / TILE_SIZE)),
            static_cast<int>(std::floor(local.y / TILE_SIZE))};
}

Point PlayGround::cellOnStage(Cell cell) const {
    return toStage({(cell.col + 0.5) * TILE_SIZE, (cell.row + 0.5) * TILE_SIZE});
}

void PlayGround::onGroundTouch(Point local, bool ended) {
    if (!_board || _board->selection().empty()) return;
    const Cell cell = cellAt(local);
    if (!_board->contains(cell)) {
        // A stroke lifted off the jeans would otherwise stay open; it cuts nothing.
        if (ended) cancelStroke();
        return;
    }
    // The lift counts as a move too, so the cell under the finger is taken in before the stroke
    // ends.
    _board->move(cell);
    if (!ended) return showSelection();
    const std::vector<Cell> cut = _board->end();
    // The selection is empty by now, so this turns the highlights off even when nothing was cut.
    showSelection();
    if (!cut.empty()) releaseButtons(cut);
}

void PlayGround::cancelStroke() {
    if (!_board) return;
    _board->cancel();
    showSelection();
}

void PlayGround::showSelection() {
    // One move can drop a whole line from the selection, so all cells are refreshed, not just the
    // one entered.
    for (const Cell cell : _board->grid().cells()) {
        buttonAt(cell).setSelected(_board->isSelected(cell));
    }
}

void PlayGround::releaseButtons(const std::vector<Cell>& cells) {
    playSound(SOUND_CORRECT);
    for (const Cell cell : cells) buttonAt(cell).unlock();
    // The board emptied these cells in end(), so the clear is announced without waiting for the
    // buttons to fall.
    if (_board->isCleared()) _onCleared();
}

}  // namespace velko::buttonsscissors
