/*
 * Lays out three blocks beside a number pad and runs one sum on them. build() puts letters on the
 * blocks and keeps the pad and block B closed to touch; ask() swaps in numbers and opens both.
 * From then on a touch on B selects it, pad keys edit its entry, and the Done button hands that
 * entry to judge(), which reports only a correct answer.
 */
#include "Demo.h"

#include "Sums.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Touch.h"

namespace velko::numberpyramid {
namespace {

constexpr double GAP = 20;
constexpr int APEX = 10;
constexpr int MAX_A = 5;
constexpr Seconds FADE_TIME = 1s;

}  // namespace

// The blocks stand on a sandstone plinth, half sunk in the dunes below them.
void Demo::addPlinth(const Rect& blocks) {
    add<Image>({.at = {blocks.center().x, blocks.bottom() + 2}, .anchor = TOP_CENTER, .touchable = false},
               "plinth");
}

void Demo::build() {
    const double middle = std::floor(scaledHeight() / 2.0);
    const auto blocks = add<Node>();
    _blockA = blocks->add<Block>({.touchable = false});
    _blockB = blocks->add<Block>({.at = {Block::BLOCK_WIDTH + GAP, 0}, .touchable = false});
    // C is centred over the gap: A and B span 0 to 312, and C starts at (146 + 20) / 2 = 83 and
    // ends at 229, so both have their middle at 156.
    _blockC = blocks->add<Block>(
        {.at = {(Block::BLOCK_WIDTH + GAP) / 2, -Block::BLOCK_HEIGHT - GAP}, .touchable = false});
    _blockA->setEntry("A");
    _blockB->setEntry("B");
    _blockC->setEntry("C");
    blocks->setPivot(blocks->localBounds().center());
    blocks->setPosition({stageRect().width / 4, middle});
    // The bounds are taken after the blocks have been moved, because the plinth is placed from
    // their final bottom edge.
    addPlinth(blocks->bounds());

    _numberBoard = add<NumberBoard>({.visible = false, .touchable = false});
    _numberBoard->setPivot(_numberBoard->localBounds().center());
    _numberBoard->setPosition({stageRect().width * 3 / 4, middle});
    _btnDone = add<Button>({.visible = false}, texture("icon_submit"));
    const Rect pad = _numberBoard->bounds();
    _btnDone->setPosition({std::floor(pad.center().x - _btnDone->width() / 2), pad.bottom() + GAP});

    listen(*_blockB, TOUCH_ENDED, [this] {
        _selectedBlock = _selectedBlock ? nullptr : _blockB.get();
        _blockB->setSelected(_selectedBlock != nullptr);
    });
    listen(*_numberBoard, SELECT_BUTTON, [this](const std::string& key) { onSelectNumberPad(key); });
    listen(*_btnDone, TRIGGERED, [this] { judge(); });
}

void Demo::ask() {
    _numberBoard->setVisible(true);
    _numberBoard->setTouchable(true);
    tween(*_numberBoard, FADE_TIME).from(ALPHA, 0).to(ALPHA, 1);
    _blockC->setEntry(std::to_string(APEX));
    const int a = rng().between(1, MAX_A);
    _blockA->setEntry(std::to_string(a));
    // With a from 1 to 5 the answer lies between 9 and 5, so one digit key is enough.
    _answer = APEX - a;
    _blockB->setEntry("");
    _blockB->setSelected(false);
    _blockB->setTouchable(true);
    _selectedBlock = nullptr;
    _btnDone->setVisible(false);
}

void Demo::onSelectNumberPad(const std::string& key) {
    if (!_selectedBlock) return playSound(SOUND_BEEP);
    playSound(SOUND_SELECT);
    const auto entry = typed(_selectedBlock->entry(), key);
    if (!entry) return playSound(SOUND_BEEP);
    _selectedBlock->setEntry(*entry);
    _btnDone->setVisible(!_blockB->entry().empty());
}

void Demo::judge() {
    // A wrong entry stays in place with the pad still open, so the player can correct it and press
    // Done again.
    if (!reads(_blockB->entry(), _answer)) return playSound(SOUND_WRONG);
    playSound(SOUND_CORRECT);
    _btnDone->setVisible(false);
    _numberBoard->setTouchable(false);
    _blockB->setTouchable(false);
    report(SUCCESS);
}

}  // namespace velko::numberpyramid
