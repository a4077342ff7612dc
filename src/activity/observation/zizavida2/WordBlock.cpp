/*
 * Lays a word out as a row of square tiles, each a block picture with its letter over it, rebuilt
 * from nothing for each word.
 */
#include "WordBlock.h"

#include "WordList.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::zizavida2 {
namespace {

constexpr TextStyle TILE_LETTER{
    .font = Font::label, .size = 48, .color = BLACK, .box = {WordBlock::BLOCK_SIZE, WordBlock::BLOCK_SIZE}};

}  // namespace

void WordBlock::init(std::string word) {
    _word = std::move(word);
    removeChildren();
    const std::vector<std::string> letters = lettersOf(_word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Point at{BLOCK_SIZE * static_cast<double>(i), 0};
        add<Image>({.at = at}, "texture_block")->setSize({BLOCK_SIZE, BLOCK_SIZE});
        add<Text>({.at = at}, upperCase(letters[i]), TILE_LETTER);
    }
    // Follows the new word's length: five letters give a width of 320 and a pivot at 160, 32.
    setPivot({width() / 2, BLOCK_SIZE / 2});
}

// Counts the stored word's letters, not the children, so init sets the word first.
double WordBlock::width() const {
    return BLOCK_SIZE * static_cast<double>(lettersOf(_word).size());
}

}  // namespace velko::zizavida2
