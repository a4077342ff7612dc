/*
 * Lets the player pick a tile by touch and trade it with a neighbour by swipe. The letters decide
 * whether a swap is allowed; the board animates it, updates its grid and emits UPDATE_COORDS.
 * Input then stays closed until the listener answers with resume, which also locks the tiles of
 * found words.
 */
#include "Board.h"

#include "app/view/base/GameFolder.h"
#include "engine/input/Swipe.h"
#include "engine/input/Touch.h"

namespace velko::zudavozi {
namespace {

constexpr Seconds SWAP_TIME = 0.5s;

}  // namespace

void Board::build() {
    velko::onSwipe(*this, [this](const Swipe& swipe) { onSwipe(swipe.direction); });
}

void Board::init(const Letters& letters) {
    _letters = &letters;
    removeChildren();
    // The old tiles are gone, so a pointer to one of them must not survive.
    _currBlock = nullptr;
    _takesSwipes = true;
    for (const Cell cell : _blocks.cells()) {
        LetterBlock& block = *(_blocks[cell] = add<LetterBlock>(letters.at(cell)));
        block.setCell(cell);
        listen(block, TOUCH_BEGAN, [this, &block] { select(block); });
    }
}

void Board::resume(const std::vector<Found>& found) {
    for (const Found& word : found) {
        for (const Cell cell : word.cells) {
            if (!_blocks[cell]->locked()) _blocks[cell]->lock();
        }
    }
    _takesSwipes = true;
}

void Board::select(LetterBlock& block) {
    if (!_takesSwipes) return;
    if (block.locked()) {
        playSound(SOUND_WRONG);
        _currBlock = nullptr;
        return;
    }
    _currBlock = &block;
}

void Board::onSwipe(Direction direction) {
    if (!_takesSwipes || !_currBlock) return;
    LetterBlock& moving = *_currBlock;
    const std::optional<Cell> to = _letters->target(moving.cell(), direction);
    // After a swipe that is not allowed the tile stays picked, so another direction can be tried
    // without a new touch.
    if (!to) {
        playSound(SOUND_WRONG);
        return;
    }
    // Closed before the tweens start, so a second swipe cannot move tiles that are still under
    // way.
    _takesSwipes = false;
    playSound(SOUND_SHUFFLE);
    const Cell from = moving.cell();
    LetterBlock& other = *_blocks[*to];
    other.bringToFront();
    moving.bringToFront();
    tween(other, SWAP_TIME).moveTo(moving.position());
    tween(moving, SWAP_TIME).moveTo(other.position()).then([this, &moving, &other, from, to = *to] {
        // The grid and the tiles' own cells change together and before the event, because its
        // listener calls resume, which looks tiles up by cell.
        std::swap(_blocks[from], _blocks[to]);
        moving.setCell(to);
        other.setCell(from);
        _currBlock = nullptr;
        emit(UPDATE_COORDS, {from, to});
    });
}

}  // namespace velko::zudavozi
