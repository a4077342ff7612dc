/*
 * Shows a word on a rounded plate, white until update marks it found and recolours plate and ink;
 * nothing turns it back.
 */
#include "TextCard.h"

#include "text/Utf8.h"

namespace velko::wordsearch {
namespace {

constexpr double CARD_FONT_SIZE = 36;
constexpr Color FOUND_COLOR = 0x5861A9;

}  // namespace

void TextCard::build() {
    _plate = add<Shape>();
    _text = add<Text>(text::utf8(_word),
                      TextStyle{.font = Font::label, .size = CARD_FONT_SIZE, .color = BLACK, .box = SIZE});
    paint(WHITE, BLACK);
    setTouchable(false);
}

void TextCard::paint(Color plate, Color ink) {
    // Clears first so that fills do not pile up; a radius of half the height, 28, makes the ends
    // semicircles.
    _plate->clear().fill(Path::rect({{}, SIZE}, SIZE.height / 2), {plate});
    _text->setColor(ink);
}

void TextCard::update() {
    _found = true;
    paint(FOUND_COLOR, WHITE);
}

}  // namespace velko::wordsearch
