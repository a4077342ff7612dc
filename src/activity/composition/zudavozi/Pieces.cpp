/*
 * Builds the letter tiles and the word bars from pictures and text, and keeps a tile's cell and
 * its place on screen in step.
 */
#include "Pieces.h"

#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "text/Utf8.h"

namespace velko::zudavozi {
namespace {

/// The next block picture to give out.
struct BlockTurn {
    std::size_t next = 0;
};

char32_t upper(char32_t letter) {
    // Only a to z change; other letters are returned as they are.
    return letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter;
}

}  // namespace

void LetterBlock::build() {
    // A space is the outline of a tile, with nothing in it.
    if (_letter == U' ') {
        add<Image>("space_hollow");
        return;
    }
    const std::vector<Texture> blocks = textures("block_");
    if (!blocks.empty()) {
        // The counter only grows and the modulo picks the picture: with five pictures, turn 7
        // gives index 2. The check for an empty list keeps the modulo from dividing by zero.
        std::size_t& next = sharedByActivity<BlockTurn>().next;
        add<Image>(blocks.at(next++ % blocks.size()));
    }
    const auto text = add<Text>(
        text::utf8(_letter),
        TextStyle{.font = Font::label, .size = 64, .color = BLACK, .box = {BLOCK_SIZE, BLOCK_SIZE}});
    text->setTouchable(false);
}

void LetterBlock::setCell(Cell cell) {
    _cell = cell;
    // Column 3, row 2 stands at 288, 192.
    setPosition({cell.col * BLOCK_SIZE, cell.row * BLOCK_SIZE});
}

void LetterBlock::lock() {
    _locked = true;
    setColorMode(ColorMode::grey());
}

void WordBar::build() {
    for (std::size_t i = 0; i < _word.size(); ++i) {
        const Point at{BAR_LETTER * static_cast<double>(i), 0};
        add<Image>({.at = at}, "text_frame3");
        // Capitals are for show only; word() still returns the letters as given.
        add<Text>(
            {.at = at}, text::utf8(upper(_word[i])),
            TextStyle{.font = Font::label, .size = 32, .color = BLACK, .box = {BAR_LETTER, BAR_LETTER}});
    }
    setTouchable(false);
}

}  // namespace velko::zudavozi
