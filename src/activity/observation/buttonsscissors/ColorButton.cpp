/*
 * Draws one cell as a highlight, a button and a thread, and switches between sewn on, selected and
 * cut. The same object serves layout after layout, so init() has to undo whatever unlock() left
 * behind.
 */
#include "ColorButton.h"

#include "Board.h"
#include "app/view/base/GameFolder.h"

namespace velko::buttonsscissors {
namespace {

constexpr Color HIGHLIGHT_COLOR = 0xFFFF00;
constexpr Color THREAD_COLOR = 0xFF0000;
constexpr Seconds FALL_TIME = 0.25s;

}  // namespace

void ColorButton::build() {
    setTouchable(false);
    _highlight = add<Image>({.anchor = CENTER, .tint = HIGHLIGHT_COLOR, .visible = false}, "highlight");
    _button = add<Image>({.anchor = CENTER}, textures("button_prototype").front());
    _thread = add<Image>({.anchor = CENTER, .tint = THREAD_COLOR}, "thread");
}

void ColorButton::init(int type) {
    _type = type;
    // A fall still running from the last layout would fade and hide the button dealt now.
    _button->killTweens();
    // Each colour has a shape of its own, so that colours that look alike are told apart.
    if (type != Board::EMPTY) _button->setTexture(textures("button_prototype").at(type));
    // A finished fall leaves the button enlarged, transparent and hidden, so all of these are set
    // again.
    _button->place({.at = {},
                    .scale = 1,
                    .alpha = 1,
                    .tint = type == Board::EMPTY ? WHITE : BUTTON_COLORS.at(type),
                    .visible = true});
    setSelected(false);
    if (type == Board::EMPTY) {
        _button->setVisible(false);
        _highlight->setVisible(false);
    }
}

void ColorButton::unlock() {
    // The type changes at once, while the picture takes another quarter of a second to vanish.
    _type = Board::EMPTY;
    _highlight->setVisible(false);
    // It drops off the thread, which stays.
    tween(*_button, FALL_TIME).scaleTo(1.25).to(ALPHA, 0).then([this] { _button->setVisible(false); });
}

void ColorButton::setSelected(bool selected) {
    _highlight->setVisible(selected);
}

}  // namespace velko::buttonsscissors
