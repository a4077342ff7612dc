/*
 * Runs the levels on one growing pyramid. prepare() builds the pyramid or adds a floor to it, and
 * init() opens the game to touch. A touched blank becomes the pyramid's selected block, pad keys
 * edit its entry, and the Done button appears once no block of the current floor is empty.
 * Pressing it judges the blanks at once but announces the results one after another through
 * _judging, which stop() and clearGame() cancel.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"

namespace velko::numberpyramid {
namespace {

/// Between the pyramid's frame and the bottom of the screen, where the screen is tall enough.
constexpr double BOTTOM_MARGIN = 130;
/// Between the dashboard and the frame, where it is not.
constexpr double TOP_MARGIN = 4;
constexpr double FRAME_LEFT = 40;
/// Between the pad and the right edge of the screen, and between the pad and the Done button.
constexpr double PAD_MARGIN = 20;

/// On a short screen the pyramid comes down nearer the bottom, so that its apex clears the dashboard.
double frameTop() {
    // At a scaled height of 900 the first term gives 900 - 588 - 130 = 182; the dashboard's term
    // wins only where it is larger.
    return std::max(scaledHeight() - Pyramid::FRAME_HEIGHT - BOTTOM_MARGIN,
                    BaseDashBoard::BOARD_HEIGHT + TOP_MARGIN);
}

}  // namespace

void Game::build() {
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, BLACK);
    _itemContainer = add<Node>();
    const auto symbols = add<Node>();
    _numberBoard = symbols->add<NumberBoard>();
    _btnDone = symbols->add<Button>({.visible = false}, texture("icon_submit"));

    const double height = scaledHeight();
    const Size pad = _numberBoard->bounds().size();
    const Size done = _btnDone->bounds().size();
    // The same margin lies above the pad and below the Done button. With a height of 900, a pad of
    // 300 and a button of 100 it is (900 - 300 - 100 - 20) / 2 = 240, so the pad ends at 540 and
    // the button starts at 560.
    const double margin = std::floor((height - pad.height - done.height - PAD_MARGIN) / 2);
    const double padX = stageRect().width - pad.width - PAD_MARGIN;
    _numberBoard->setPosition({padX, margin});
    _btnDone->setPosition({padX + std::floor((pad.width - done.width) / 2), height - done.height - margin});

    listen(*_numberBoard, SELECT_BUTTON, [this](const std::string& key) { onSelectNumberPad(key); });
    listen(*_btnDone, TRIGGERED, [this] { checkForLevelEnd(); });
}

void Game::prepare(int level) {
    _level = level;
    _btnDone->setVisible(false);
    // A new pyramid already holds its apex and the floor of two that level 1 fills, so no floor is
    // added here.
    if (!_pyramid) {
        _pyramid = _itemContainer->add<Pyramid>({.at = {FRAME_LEFT, frameTop()}},
                                                [this](Block& block) { onSelectBlock(block); });
    } else {
        _pyramid->setSelectedBlock(nullptr);
        _pyramid->addFloor(level + 1);
    }
}

void Game::init(int /*level*/) {
    // Touch was closed when the last floor was completed, so each level has to open it again.
    setTouchable(true);
}

void Game::stop() {
    BaseGame::stop();
    _judging.cancel();
}

void Game::clearGame() {
    _judging.cancel();
    if (_pyramid) _pyramid->removeFromParent();
    // The null pointer makes the next prepare() build a new pyramid instead of adding a floor.
    _pyramid = nullptr;
}

void Game::onSelectBlock(Block& block) {
    _pyramid->setSelectedBlock(_pyramid->selectedBlock() == &block ? nullptr : &block);
    playSound(SOUND_SHUFFLE);
}

void Game::onSelectNumberPad(const std::string& key) {
    Block* block = _pyramid ? _pyramid->selectedBlock() : nullptr;
    if (!block) return playSound(SOUND_BEEP);
    playSound(SOUND_SELECT);
    const auto entry = typed(block->entry(), key);
    if (!entry) return playSound(SOUND_BEEP);
    block->setEntry(*entry);
    showDoneButtonIfPossible();
}

void Game::showDoneButtonIfPossible() {
    const auto blocks = _pyramid->blocksOf(_level);
    // This runs after each accepted key, so emptying a block again also hides the button.
    _btnDone->setVisible(
        std::ranges::none_of(blocks, [](const Block* block) { return block->entry().empty(); }));
}

void Game::checkForLevelEnd() {
    setTouchable(false);
    const Block::Stone stone = Block::stoneOf(_level + 1);
    int judged = 0;
    bool allRight = true;
    for (Block* block : _pyramid->blocksOf(_level)) {
        // Blocks solved by an earlier press have lost their blank stone and are not judged or
        // announced twice.
        if (!block->isBlank()) continue;
        const Result result = resultOf(reads(block->entry(), block->correctAnswer));
        // The first result comes at once, the second after 0.5 s, the third after 1 s; judged
        // counts only the blanks of this press.
        _judging.after(RESULT_INTERVAL * judged++, [this, result] { reportStep(result); });
        if (result != SUCCESS) {
            allRight = false;
            continue;
        }
        block->setType(stone);
        block->setTouchable(false);
        if (_pyramid->selectedBlock() == block) _pyramid->setSelectedBlock(nullptr);
    }
    if (allRight) {
        // Success follows one interval after the last single result: with two blanks judged at 0 s
        // and 0.5 s, it comes at 1 s. Touch stays closed until then.
        _judging.after(RESULT_INTERVAL * judged, [this] { report(SUCCESS); });
    } else {
        setTouchable(true);
    }
}

}  // namespace velko::numberpyramid
