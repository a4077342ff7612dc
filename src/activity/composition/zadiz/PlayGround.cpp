/*
 * Shows the board and carries a piece from its arrival to its settling. Two records are kept in
 * step: `_board` holds the codes and finds loops, `_pictures` holds the images of the same cells.
 * place() writes to both, has a closed loop taken out of both, and reports through LOOP_SUCCESS
 * after a delay.
 */
#include "PlayGround.h"

#include "app/controller/SoundManager.h"
#include "engine/input/Touch.h"

namespace velko::zadiz {
namespace {

constexpr Cell MIDDLE{COLS / 2, ROWS / 2};
// Longer than the fade of a usual loop: 20 tiles are gone after 19 * 0.025 + 0.2 = 0.675 seconds.
constexpr Seconds LOOP_REPORT = 1s;
constexpr Seconds PLACEMENT_REPORT = 0.5s;
constexpr Seconds FADE_TIME = 0.2s;
constexpr Seconds FADE_STEP = 0.025s;

Point cornerOf(Cell cell) {
    return {static_cast<double>(cell.col * TILE_SIZE), static_cast<double>(cell.row * TILE_SIZE)};
}

}  // namespace

Block::Block(int kind, int orientation) : _kind(kind), _orientation(orientation) {
    setPivot({TILE_SIZE / 2.0, TILE_SIZE / 2.0});
    setTouchable(false);
    redraw();
}

void Block::rotate(int direction) {
    // Adding the count keeps the remainder from going negative: a left turn from 0 gives (0 - 1 +
    // 4) % 4 = 3.
    _orientation = (_orientation + direction + NO_ORIENTATIONS) % NO_ORIENTATIONS;
    redraw();
}

// Takes a cell off the board as well; it is place() that refuses to settle there.
void Block::moveTo(Cell cell) {
    _cell = cell;
    setPosition(cornerOf(cell) + Point{TILE_SIZE / 2.0, TILE_SIZE / 2.0});
}

void Block::redraw() {
    removeChildren();
    for (const PieceCell& cell : layout()) {
        const bool isPivot = cell.offset == Cell{};
        add<Image>({.at = cornerOf(cell.offset)},
                   (isPivot ? "block_highlight_" : "block_active_") + cell.code);
    }
}

void PlayGround::build() {
    add<Image>("tile_green")->tile(SIZE);
    _settled = add<Node>();
    listen(TOUCH_ENDED, [this](const Touch& touch) { moveCurrent(touch.in(*this)); });
}

void PlayGround::prepare() {
    // A report still pending would otherwise reach the listener after the board is emptied.
    _placement.cancel();
    _board.clear();
    _settled->removeChildren();
    _pictures = Grid<Settled>(COLS, ROWS);
    if (_currBlock) _currBlock->removeFromParent();
    _currBlock.reset();
}

void PlayGround::add(Ptr<Block> block) {
    _currBlock = std::move(block);
    addChild(_currBlock);
    _currBlock->moveTo(MIDDLE);
}

void PlayGround::moveCurrent(Point at) {
    if (!_currBlock) return;
    // Rounds down rather than toward zero, so that x = -10 falls in column -1 and not in column 0.
    _currBlock->moveTo(
        {static_cast<int>(std::floor(at.x / TILE_SIZE)), static_cast<int>(std::floor(at.y / TILE_SIZE))});
}

void PlayGround::turnLeft() {
    if (_currBlock) _currBlock->rotate(-1);
}

bool PlayGround::place() {
    if (!_currBlock) return false;
    const Block& block = *_currBlock;
    if (!_board.fits(block.kind(), block.orientation(), block.cell())) return false;
    playSound(SOUND_SELECT);
    for (const PieceCell& cell : block.layout()) {
        const Cell at = block.cell() + cell.offset;
        _pictures[at] = {_settled->add<Image>({.at = cornerOf(at)}, "block_norm_" + cell.code), cell.code};
    }
    const std::vector<Cell> loop = _board.place(block.kind(), block.orientation(), block.cell());
    // `block` refers to this piece, so it is let go only after its last use. Until the next add(),
    // taps, turns and place() do nothing.
    _currBlock->removeFromParent();
    _currBlock.reset();

    if (loop.empty()) {
        _placement.after(PLACEMENT_REPORT, [this] { emit(LOOP_SUCCESS, {}); });
        return true;
    }
    const int numTiles = tileCount(loop);
    bubble(UPDATE_SCORE, {.score = numTiles});
    clearLoop(loop);
    _placement.after(LOOP_REPORT,
                     [this, numTiles] { emit(LOOP_SUCCESS, {.closed = true, .numTiles = numTiles}); });
    return true;
}

void PlayGround::clearLoop(const std::vector<Cell>& loop) {
    for (int i = 0; const Cell cell : loop) {
        // The slot is emptied at once, as the cell is already free in `_board`; the image stays
        // under `_settled` until its fade ends.
        const Settled settled = std::exchange(_pictures[cell], {});
        Image& image = *settled.image;
        image.setTexture("block_active_" + settled.code);
        tween(image, FADE_TIME).delay(FADE_STEP * i++).to(ALPHA, 0).then([&image] {
            image.removeFromParent();
        });
    }
    playSound(SOUND_SUCCESS);
}

}  // namespace velko::zadiz
