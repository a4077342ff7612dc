#include "WordBlock.h"

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/physics/World.h"
#include "text/Utf8.h"

namespace velko::eyespy {
namespace {

constexpr double FONT_SIZE = 28;
/// The tile's rounded corners and its shaded lower rim keep their size as the tile stretches to a name.
constexpr Borders TILE_SLICES{8, 8, 8, 8};
/// The line between two cells of a name, from rim to rim, as on squared writing paper.
/// Its ends are this far from the tile's top and bottom.
constexpr Rect DIVIDER{-0.5, 1, 1, 4};
constexpr Color DIVIDER_COLOR = 0xE3CB98;

}  // namespace

WordBlock::WordBlock(std::string word, std::string shown, double height)
    : _word(std::move(word)), _shown(std::move(shown)), _height(height) {}

double WordBlock::blockWidth() const {
    return BLOCK_SIZE * text::codePoints(_shown).size();
}

void WordBlock::build() {
    const std::u32string letters = text::codePoints(_shown);
    // One tile for the whole name, in cells: letters on tiles of their own, a little apart, read as words of
    // their own, Korean syllables above all.
    add<Image>("texture_block")->nineSlice({blockWidth(), _height}, TILE_SLICES);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        add<Quad>({.at = DIVIDER.origin() + Point{BLOCK_SIZE * i, 0}, .touchable = false},
                  Size{DIVIDER.width, _height - DIVIDER.height}, DIVIDER_COLOR);
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        add<Text>({.at = {BLOCK_SIZE * i, 0}, .touchable = false}, text::utf8(letters[i]),
                  TextStyle{.font = Font::label, .size = FONT_SIZE, .box = {BLOCK_SIZE, _height}});
    }
    setPivot({blockWidth() / 2, _height / 2});
}

void WordBlock::fall(physics::World& world) {
    body = world.add(physics::BodyKind::dynamic, position());
    // A name that tumbled would lie on its side, its letters hard to read; it stacks upright.
    body->addBox({-blockWidth() / 2, -_height / 2, blockWidth(), _height}).keepUpright();
    body->carry(*this);
}

}  // namespace velko::eyespy
