/*
 * Draws an inventory card with its icon and remaining count. The glow filter is itself the
 * selected state: `setSelected` puts it on or takes it off, and `selected` looks for it, so a
 * different filter on the card would also read as selected.
 */
#include "Stuff.h"

#include "Pieces.h"

namespace velko::radireva {
namespace {

constexpr double LABEL_SIZE = 60;
constexpr double LABEL_BOTTOM = Stuff::STUFF_SIZE - 10;
constexpr Point ICON_CENTER{Stuff::STUFF_SIZE / 2, 52};  // clear of the label
constexpr Color HIGHLIGHT_COLOR = 0xFFFF80;
constexpr Filter HIGHLIGHT = Filter::glow(HIGHLIGHT_COLOR, 8, 1, 5);

}  // namespace

Stuff::Stuff(Code type, int quantity) : _type(type) {
    add<Image>("stuff_card");
    add<Image>({.at = ICON_CENTER, .anchor = CENTER}, iconOf(type));
    _label =
        add<Text>({.at = {0, LABEL_BOTTOM}, .anchor = BOTTOM_LEFT}, "",
                  TextStyle{.size = LABEL_SIZE, .color = WHITE, .box = {STUFF_SIZE, 0}, .outline = 0x26354D});
    // Needs `_label` to exist already, and fills in its text, which was created empty.
    setQuantity(quantity);
}

void Stuff::setQuantity(int quantity) {
    _quantity = quantity;
    _label->setText("x" + std::to_string(quantity));
}

void Stuff::setSelected(bool selected) {
    setFilter(selected ? std::optional(HIGHLIGHT) : std::nullopt);
}

}  // namespace velko::radireva
