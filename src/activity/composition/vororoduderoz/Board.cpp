/*
 * Runs a round from the fresh deal to the last pair, with the rules kept in `_floors` and the
 * display in `_blocks`, both indexed by tile. A first pick is remembered in `_selected`; a second
 * one is judged, and a match goes on to afterMatch() while a mismatch is undone after a pause.
 * Touch is off from the second pick until a delayed step in `_round` turns it on again.
 */
#include "Board.h"

#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::vororoduderoz {

void Board::build() {
    _frame = add<Quad>({.alpha = 0, .touchable = false}, Size{0, 0}, 0x008000);
    _container = add<Node>();
}

Point Board::centerOf(int tile) const {
    const Tile& at = _floors->tile(tile);
    const Size size = _blocks.at(tile)->frameSize();
    // The position that init() gives the block, plus half its size; on floor 2 the shift is 16 to
    // the left and 8 up.
    return {TILE_WIDTH * at.midCol - 2 * FLOOR_OFFSET * at.floor + size.width / 2,
            TILE_HEIGHT * at.midRow - FLOOR_OFFSET * at.floor + size.height / 2};
}

void Board::init(XmlNode level, const std::vector<Texture>& pictures) {
    _round.cancel();
    _selected.reset();
    setTouchable(true);
    Layout layout = Layout::parse(level);
    if (static_cast<int>(pictures.size()) < static_cast<int>(layout.tiles.size()) / 4) {
        throw DataError("a layout needs more pictures than there are");
    }
    _frame->setSize({layout.cols * TILE_WIDTH, layout.rows * TILE_HEIGHT});
    // Floors copies the tiles, so the pictures must be dealt into the layout before `_floors` is
    // built from it.
    Floors::deal(layout);
    _floors.emplace(layout);
    _container->removeChildren();
    for (int i = 0; i < _floors->size(); ++i) {
        // Blocks outlive a deal and are reused by index, so the listener is attached once, when
        // the block is made.
        if (i == static_cast<int>(_blocks.size())) {
            const auto block = make<Block>();
            listen(*block, TOUCH_ENDED, [this, i] { onSelectBlock(i); });
            _blocks.push_back(block);
        }
        Block& block = *_blocks[i];
        const Tile& tile = _floors->tile(i);
        _container->addChild(_blocks[i]);
        block.setAlpha(1);
        block.init(pictures.at(tile.type), BLOCK_COLORS.at(tile.floor));
        block.setPosition({TILE_WIDTH * tile.midCol - 2 * FLOOR_OFFSET * tile.floor,
                           TILE_HEIGHT * tile.midRow - FLOOR_OFFSET * tile.floor});
    }
    showSelectable();
}

void Board::showSelectable() {
    for (int i = 0; i < _floors->size(); ++i) {
        if (_floors->stands(i)) _blocks[i]->setAlpha(_floors->isSelectable(i) ? 1 : UNSELECTABLE_ALPHA);
    }
}

void Board::onSelectBlock(int tile) {
    if (!_floors->stands(tile)) return;
    Block& block = *_blocks[tile];
    if (!_floors->isSelectable(tile)) return playSound(SOUND_BEEP);
    if (!_selected || *_selected == tile) {
        playSound(SOUND_SELECT);
        _selected ? block.deselect() : block.select();
        _selected = _selected ? std::nullopt : std::optional<int>(tile);
        return;
    }
    const int first = *_selected;
    setTouchable(false);
    block.select();
    if (_floors->tile(first).type == _floors->tile(tile).type) {
        bubble(UPDATE_SCORE, {SUCCESS});
        playSound(SOUND_CORRECT);
        tween(*_blocks[first], ANIM_TIME).to(ALPHA, 0);
        tween(block, ANIM_TIME).to(ALPHA, 0).then([this, first, tile] { afterMatch(first, tile); });
        return;
    }
    bubble(UPDATE_SCORE, {FAIL});
    playSound(SOUND_WRONG);
    _round.after(ANIM_TIME, [this, first, tile] {
        for (const int i : {first, tile}) _blocks[i]->deselect();
        _selected.reset();
        setTouchable(true);
    });
}

void Board::afterMatch(int first, int second) {
    for (const int i : {first, second}) {
        _floors->remove(i);
        _blocks[i]->removeFromParent();
    }
    // The two blocks, by now off the display, get their plain look back for the next init(), and
    // picking opens again.
    _round.after(ANIM_TIME, [this, first, second] {
        for (const int i : {first, second}) {
            _blocks[i]->deselect();
            _blocks[i]->setAlpha(1);
        }
        _selected.reset();
        setTouchable(true);
    });
    if (_floors->empty()) {
        // Twice the pause, so that the step above has reset the pick first.
        _round.after(2 * ANIM_TIME, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
        return;
    }
    showSelectable();
    // Asked only while tiles are left: an empty stack has no pair either and would count as a
    // failure.
    if (!_floors->hasPair()) bubble(LEVEL_COMPLETE, {FAIL});
}

}  // namespace velko::vororoduderoz
