/*
 * Builds a ball as a picture with a text over it; init and setSelected then change the letter and
 * the glow without rebuilding, so build must have run before init.
 */
#include "LetterBall.h"

#include "WordList.h"

namespace velko::zizavida2 {
namespace {

constexpr Filter SELECTED_GLOW = Filter::glow(0xFFFF00, 12, 1, 5);
constexpr TextStyle BALL_LETTER{.font = Font::bitmap,
                                .size = LetterBall::FONT_SIZE,
                                .color = 0xFFFF00,
                                .box = {2 * LetterBall::BALL_RADIUS, 2 * LetterBall::BALL_RADIUS},
                                .outline = 0x5A3A00};

}  // namespace

void LetterBall::build() {
    const auto ball = add<Image>({.anchor = CENTER}, _look);
    ball->setSize({2 * BALL_RADIUS, 2 * BALL_RADIUS});
    // A neighbour's corner must not take a tap meant for this ball.
    ball->hitOpaquePixelsOnly();
    _text = add<Text>({.anchor = CENTER}, "", BALL_LETTER);
    // The text's box is as large as the picture, so it would otherwise take taps at the corners.
    _text->setTouchable(false);
}

// Keeps the letter as given and capitalises only the text, since selections are compared with
// words in small letters.
void LetterBall::init(std::string letter, Color /*color*/) {
    _letter = std::move(letter);
    _text->setText(upperCase(_letter));
}

void LetterBall::setSelected(bool selected) {
    _selected = selected;
    setFilter(selected ? std::optional(SELECTED_GLOW) : std::nullopt);
}

}  // namespace velko::zizavida2
