/*
 * Stacks a tile's images once in `build`, so that `init` can give the same block another picture
 * and card colour.
 */
#include "Block.h"

namespace velko::vororoduderoz {
namespace {

constexpr Color SHADOW_COLOR = 0x808080;
constexpr double CARD_OFFSET = 2;

}  // namespace

void Block::build() {
    add<Image>({.at = {-2, -2}, .alpha = 0.5, .tint = SHADOW_COLOR}, "shadow_source");
    _frame = add<Image>("block_source");
    _card = add<Image>({.at = {CARD_OFFSET, CARD_OFFSET}}, "card_source");
    _picture = add<Image>({.anchor = CENTER}, Texture{});
    _selection = add<Image>({.tint = BLACK, .visible = false}, "selection");
}

void Block::init(const Texture& picture, Color color) {
    _card->setTint(color);
    _picture->setTexture(picture);
    // The picture is anchored at its centre, so this keeps it in the middle of the frame whatever
    // its size.
    _picture->setPosition({_frame->size().width / 2, _frame->size().height / 2});
    // A reused block may still show its mark.
    deselect();
}

}  // namespace velko::vororoduderoz
