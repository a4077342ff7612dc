/*
 * Builds the letter stones and the wheels that carry them, both centred on their own origin. The
 * wheel's picture and the stone are separate children of the holder, so a frame of rolling shifts
 * the holder and turns the picture alone, which keeps the letter upright.
 */
#include "Pieces.h"

#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "text/Utf8.h"

namespace velko::ziraduvezuzado {

void LetterStone::build() {
    add<Image>({.anchor = CENTER}, "stone");
    _text = add<Text>(
        {.at = {-STONE_SIZE / 2, -STONE_SIZE / 2}}, "",
        TextStyle{.font = Font::label, .size = 64, .color = BLACK, .box = {STONE_SIZE, STONE_SIZE}});
    _text->setTouchable(false);
}

void LetterStone::init(char32_t letter) {
    _letter = letter;
    _text->setText(text::utf8(letter));
}

void Holder::build() {
    // The wheel turns, and the corners of its picture with it; what takes the touch is its disc, upright.
    add<Shape>()->fill(Path::circle({}, HOLDER_RADIUS), {.color = BLACK, .alpha = 0});
    _wheel = add<Image>({.anchor = CENTER, .touchable = false}, "holder");
}

void Holder::setStone(Ptr<LetterStone> stone) {
    _stone = std::move(stone);
    // The stone may still be gliding back to the lower trail; that tween would pull it off the
    // centre set below.
    _stone->killTweens();
    _stone->setFilter(std::nullopt);
    _stone->setTouchable(false);
    _stone->setRotation(0);
    addChild(_stone);
    _stone->setPosition({});
}

void Holder::move() {
    moveBy({-SPEED, 0});
    _wheel->setRotation(_wheel->rotation() - ANGULAR_SPEED);
}

void Holder::reset() {
    // Tweens go first, or one still running would overwrite the values set here.
    killTweens();
    setRotation(0);
    setAlpha(1);
    setFilter(std::nullopt);
    _wheel->setRotation(0);
}

}  // namespace velko::ziraduvezuzado
