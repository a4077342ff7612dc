#include "WordBlock.h"

#include "engine/Utf8.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/physics/World.h"

namespace velko::eyespy {
namespace {

constexpr double FONT_SIZE = 28;

}  // namespace

WordBlock::WordBlock(std::string word, std::string shown)
    : _word(std::move(word)), _shown(std::move(shown)) {}

double WordBlock::blockWidth() const {
    return BLOCK_SIZE * codePoints(_shown).size();
}

void WordBlock::build() {
    const std::u32string letters = codePoints(_shown);
    add<Image>("texture_block")->tile({blockWidth(), BLOCK_SIZE});
    for (std::size_t i = 0; i < letters.size(); ++i) {
        add<Text>({.at = {BLOCK_SIZE * i, 0}, .touchable = false}, utf8(letters[i]),
                  TextStyle{.font = Font::label, .size = FONT_SIZE, .box = {BLOCK_SIZE, BLOCK_SIZE}});
    }
    setPivot({blockWidth() / 2, BLOCK_SIZE / 2});
}

void WordBlock::fall(physics::World& world) {
    body = world.add(physics::BodyKind::dynamic, position());
    // A name that tumbled would lie on its side, its letters hard to read; it stacks upright.
    body->addBox({-blockWidth() / 2, -BLOCK_SIZE / 2, blockWidth(), BLOCK_SIZE}).keepUpright();
    body->carry(*this);
}

}  // namespace velko::eyespy
