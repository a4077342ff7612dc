/*
 * Builds a card from three layers whose order matters: the glowing frame lies under the face,
 * which leaves only its edge in sight, and the shade lies over both. Frame and shade start hidden.
 */
#include "Card.h"

#include "engine/display/Image.h"

namespace velko::make13 {
namespace {

/// By suit.
constexpr std::array SUIT_NAMES{"heart", "spade", "diamond", "clover"};
// Five units wider on each side than the card: 100 by 138, from (-5, -5).
constexpr Rect FRAME = Rect{0, 0, CARD_WIDTH, CARD_HEIGHT}.inflated(5);

}  // namespace

Card::Card(Face face) {
    _frame = add<Node>({.at = FRAME.origin(), .visible = false, .touchable = false});
    _frame->add<Image>({.tint = 0xFF0000}, "placeholder")->setSize(FRAME.size());
    _frame->setFilter(Filter::glow(0xFFFF00, 10, 1, 4));

    const std::string suit = SUIT_NAMES[static_cast<int>(face.suit)];
    add<Image>("card_" + suit + "_" + std::to_string(face.value))->setSize({CARD_WIDTH, CARD_HEIGHT});
    _shade = add<Image>({.visible = false, .touchable = false}, "card_shade");
}

}  // namespace velko::make13
