/*
 * Draws a card once in build and lets update turn it into another, so one card can serve board
 * after board; update needs the parts that build makes.
 */
#include "Card.h"

namespace velko::colormatch {
namespace {

constexpr double FONT_SIZE = 72;
constexpr Color SHADE = 0xDCE3EC;
constexpr double SHADE_DEPTH = 6;

}  // namespace

void Card::build() {
    add<Quad>({.alpha = 0}, Size{CARD_SIZE, CARD_SIZE});
    _body =
        add<Image>({.at = {CARD_SIZE / 2, CARD_SIZE / 2}, .anchor = CENTER, .touchable = true}, Texture{});

    const Rect callout{0, CARD_SIZE - CALLOUT_HEIGHT, CARD_SIZE, CALLOUT_HEIGHT};
    _bubble = add<Shape>();
    _bubble->fill(Path::rect(callout, CALLOUT_ROUNDNESS), {.color = SHADE});
    // The white face is 6 units shorter than the shade beneath it, which leaves a shaded lower
    // edge. The label moves up by half of that, 3 units, to sit in the middle of the white.
    _bubble->fill(
        Path::rect(Rect{callout.origin(), {callout.width, callout.height - SHADE_DEPTH}}, CALLOUT_ROUNDNESS),
        {.color = WHITE});
    _label = add<Text>(
        {.at = callout.center() - Point{0, SHADE_DEPTH / 2}, .anchor = CENTER, .touchable = false}, "",
        TextStyle{.font = Font::label, .size = FONT_SIZE, .box = {CARD_SIZE - 16, CALLOUT_HEIGHT - 8}});
    setPivot({CARD_SIZE / 2, CARD_SIZE / 2});
}

void Card::update(int word, std::string_view text, Texture body, bool isCorrect) {
    // Must come before the reset, or a running fade or turn would go on changing the values set
    // here.
    killTweens();
    place({.at = position(), .rotation = 0, .alpha = 1, .visible = true, .touchable = true});
    _word = word;
    _isCorrect = isCorrect;
    _label->setText(std::string(text));
    _body->setTexture(std::move(body));
}

}  // namespace velko::colormatch
