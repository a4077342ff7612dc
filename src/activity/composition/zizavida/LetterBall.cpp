/*
 * Draws a tinted ball with its letter on top and shows selection as a glow; init fills in the
 * picture and text that build has made.
 */
#include "LetterBall.h"

#include "Dictionary.h"

#include <algorithm>

namespace velko::zizavida {
namespace {

constexpr Filter GLOW = Filter::glow(0xFFFF00, 12, 1, 5);
constexpr TextStyle LETTER{.font = Font::label,
                           .size = LetterBall::FONT_SIZE,
                           .color = BLACK,
                           .box = {2 * LetterBall::BALL_RADIUS, 2 * LetterBall::BALL_RADIUS}};

}  // namespace

void LetterBall::build() {
    _ball = add<Image>({.anchor = CENTER}, "ball_texture");
    _ball->setSize({2 * BALL_RADIUS, 2 * BALL_RADIUS});
    // A neighbour's corner must not take a tap meant for this ball.
    _ball->hitOpaquePixelsOnly();
    _text = add<Text>({.anchor = CENTER}, "", LETTER);
    // The text box is as wide as the ball, so a touchable text would take taps in the very corners
    // that the picture lets through.
    _text->setTouchable(false);
}

void LetterBall::init(std::string letter, Color color) {
    _letter = std::move(letter);
    // Only the display is in upper case; letter() returns the letter as it was given.
    _text->setText(upperCase(_letter));
    _ball->setColor(color);
}

void LetterBall::setSelected(bool selected) {
    _selected = selected;
    setFilter(selected ? std::optional(GLOW) : std::nullopt);
}

}  // namespace velko::zizavida
