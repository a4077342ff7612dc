/*
 * Shows a level as number blocks and plays the sweeps on them. A touch picks the block it began
 * on, the swipe that follows gives the direction, and the rules name the neighbouring cell. The
 * board then closes to touches, the block slides, and a delayed step merges or removes the pair
 * before the board opens again or reports success. The list of blocks is the state of play, so it
 * has to change together with the nodes on display.
 */
#include "PlayGround.h"

#include <array>
#include <cmath>

#include "app/view/base/BaseGame.h"
#include "engine/input/Swipe.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::zeronumbers {
namespace {

constexpr double FONT_SIZE = 64;
constexpr double BASE_FPS = 15;
constexpr int FPS_VARIAMCE = 10;
constexpr std::array<Color, 16> COLORS{0xFFF68D, 0xFFD573, 0xFCC7A3, 0xFACED5, 0xDFC6E0, 0xD7DAE6,
                                       0xC2DCED, 0xA3DAD6, 0xC6E1A6, 0xE3E985, 0xE4E0A3, 0xE8D9B4,
                                       0xFADABA, 0xFCF6B0, 0xFDD0AF, 0xE2DDCB};

Point cornerOf(Cell cell) {
    return {cell.col * NumberBlock::TILE_SIZE, cell.row * NumberBlock::TILE_SIZE};
}

}  // namespace

void NumberBlock::build() {
    _block = add<Clip>({}, "dust_", Playback{.fps = BASE_FPS + rng().below(FPS_VARIAMCE)});
    _text = add<Text>(
        "", TextStyle{.font = Font::label, .size = FONT_SIZE, .color = BLACK, .box = {TILE_SIZE, TILE_SIZE}});
}

void NumberBlock::setValue(int value) {
    _value = value;
    _text->setText(std::to_string(value));
    // The colours repeat after 16 values: 16 takes the first colour, 17 the second.
    _block->setTint(COLORS[value % COLORS.size()]);
}

void PlayGround::build() {
    _frame = add<Quad>({.alpha = 0}, Size{});
    _cells = add<Node>({.touchable = false});
    _container = add<Node>({.touchable = false});
    // Whatever the touch began on, even an empty cell, it is what a swipe moves.
    listen(*this, TOUCH_BEGAN, [this](const Touch& touch) { _currBlock = blockAt(cellAt(touch.position)); });
    onSwipe(*this, [this](const Swipe& swipe) { onSweep(swipe.direction); });
}

void PlayGround::init(const Level& level) {
    // This has to come before the blocks are cleared: a delayed step from the old board would
    // otherwise still change blocks and reopen or complete the new one.
    _moves.cancel();
    _rules.emplace(level);
    _frame->setSize({level.cols * NumberBlock::TILE_SIZE, level.rows * NumberBlock::TILE_SIZE});
    _cells->removeChildren();
    for (int row = 0; row < level.rows; ++row) {
        for (int col = 0; col < level.cols; ++col) _cells->add<Image>({.at = cornerOf({col, row})}, "cell");
    }
    _container->removeChildren();
    _blocks.clear();
    _currBlock = nullptr;
    for (const Block& entry : level.blocks) {
        const Cell cell{entry.col, entry.row};
        const auto block = _container->add<NumberBlock>({.at = cornerOf(cell)});
        block->setValue(entry.value);
        block->setCell(cell);
        _blocks.push_back(block);
    }
    setTouchable(true);
}

Ptr<NumberBlock> PlayGround::blockAt(Cell cell) const {
    for (const Ptr<NumberBlock>& block : _blocks) {
        if (block->cell() == cell) return block;
    }
    return nullptr;
}

Cell PlayGround::cellAt(Point onStage) const {
    const Point local = fromStage(onStage);
    // Rounding down, rather than cutting off the fraction, keeps points left of or above the board
    // outside it: -10 / 128 gives cell -1, where a plain cast would give 0.
    return {static_cast<int>(std::floor(local.x / NumberBlock::TILE_SIZE)),
            static_cast<int>(std::floor(local.y / NumberBlock::TILE_SIZE))};
}

void PlayGround::onSweep(Direction direction) {
    if (!_currBlock || !takesTouches()) return;
    // Taking the block out of the field lets one touch sweep at most once, even when the sweep
    // comes to nothing.
    const Ptr<NumberBlock> block = std::exchange(_currBlock, nullptr);
    const auto to = _rules->target({block->cell(), direction});
    // An edge or an empty neighbour ends the sweep here, before touches are turned off, so the
    // board stays open.
    const Ptr<NumberBlock> target = to ? blockAt(*to) : nullptr;
    if (!target) return;
    // Closed before the slide starts, so no second sweep can pick a block that is about to change
    // or vanish.
    setTouchable(false);
    block->bringToFront();
    _moves.tween(*block, MOVE_TIME).to(X, target->x()).to(Y, target->y()).ease(ease::quadOut);
    block->value() == target->value() ? eraseBlocks(block, target) : uniteBlocks(*block, target);
}

void PlayGround::uniteBlocks(NumberBlock& block, const Ptr<NumberBlock>& target) {
    // The swept block survives with the sum and the target goes. The sum is set on arrival, so
    // both numbers stay readable during the slide, and the target's cell and value are read before
    // it is removed.
    _moves.after(MOVE_TIME, [this, &block, target] {
        block.setCell(target->cell());
        block.setValue(block.value() + target->value());
        remove(target);
        afterMove();
    });
}

void PlayGround::eraseBlocks(const Ptr<NumberBlock>& block, const Ptr<NumberBlock>& target) {
    // The fade runs alongside the slide and takes as long, so both blocks are gone from view when
    // they are removed.
    _moves.tween(*block, MOVE_TIME).to(ALPHA, 0);
    _moves.tween(*target, MOVE_TIME).to(ALPHA, 0);
    _moves.after(MOVE_TIME, [this, block, target] {
        remove(block);
        remove(target);
        afterMove();
    });
}

void PlayGround::remove(const Ptr<NumberBlock>& block) {
    std::erase(_blocks, block);
    block->dispose();
}

void PlayGround::afterMove() {
    // Blocks that have no neighbour left also reopen the board, which keeps replay available. A
    // cleared board stays closed until the next init.
    if (!_blocks.empty()) return setTouchable(true);
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

}  // namespace velko::zeronumbers
