/*
 * Builds the safe, the code display and the key pad, and switches their pictures. A key press goes
 * out through the callback given to KeyPad; the judged digit comes back through LCDDisplay::add,
 * which stores it with its bar hidden. Only reveal shows the bars, so a guess gives nothing away
 * until it is complete.
 */
#include "Pieces.h"

#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::pincracker {
namespace {

constexpr Point DOOR_CLOSE_POSITION{23, 44};
constexpr Point DOOR_OPEN_POSITION{198, 44};
constexpr Point HINGE_POSITION{240, 68};
constexpr double FONT_SIZE = 96;
constexpr double SIGNAL_HEIGHT = 24;
constexpr Color CORRECT_COLOR = 0x00FF00;
constexpr Color PRESENT_COLOR = 0xFFFF00;
constexpr Color ABSENT_COLOR = 0xFF0000;
constexpr double GAP = 10;
constexpr int BUTTONS_PER_ROW = 5;
constexpr double KEY_SIZE = 128;
constexpr double KEY_FONT_SIZE = 48;
constexpr Seconds DELAY_TIME = 0.2s;

/// The corner of a row of cells of 128 with gaps of 10, centred in a picture.
Point centredBlock(Size picture, int cols, int rows) {
    // Gaps lie only between cells: five columns take 5 * 128 + 4 * 10 = 680 units, two rows 266.
    // The corner is rounded down to whole units.
    const Size block{cols * KEY_SIZE + (cols - 1) * GAP, rows * KEY_SIZE + (rows - 1) * GAP};
    return {std::floor((picture.width - block.width) / 2), std::floor((picture.height - block.height) / 2)};
}

}  // namespace

void Safe::build() {
    const auto body = add<Image>("safe_body");
    add<Image>({.at = body->bounds().center(), .anchor = CENTER}, "treasure");
    _doorClose = add<Image>({.at = DOOR_CLOSE_POSITION}, "door_close");
    _doorOpen = add<Image>({.at = DOOR_OPEN_POSITION}, "door_open");
    add<Image>({.at = HINGE_POSITION}, "hinge");
    setTouchable(false);
    // Both doors have just been added, so one must be hidden before the safe is first shown.
    close();
}

void Safe::show(bool open) {
    _doorClose->setVisible(!open);
    _doorOpen->setVisible(open);
}

void Digit::build() {
    _numeral = add<Text>("", TextStyle{.font = Font::label,
                                       .size = FONT_SIZE,
                                       .color = WHITE,
                                       .box = {BUTTON_SIZE, BUTTON_SIZE - SIGNAL_HEIGHT}});
    _signal =
        add<Quad>({.at = {0, BUTTON_SIZE - SIGNAL_HEIGHT}}, Size{BUTTON_SIZE, SIGNAL_HEIGHT}, ABSENT_COLOR);
    init();
}

void Digit::set(int value, Judgement status) {
    _numeral->setText(std::to_string(value));
    _status = status;
    _signal->setColor(status == Judgement::correct   ? CORRECT_COLOR
                      : status == Judgement::present ? PRESENT_COLOR
                                                     : ABSENT_COLOR);
    // A cell that is filled again may still show the bar of the last guess.
    _signal->setVisible(false);
}

void Digit::reveal() {
    playSound(SOUND_SELECT);
    _signal->setVisible(true);
}

// Blanks the cell but keeps the last status, so status() means something only after set.
void Digit::init() {
    _numeral->setText("");
    _signal->setVisible(false);
}

void LCDDisplay::build() {
    // Qualified because LCDDisplay::add, which fills a cell, hides the add of Node.
    const auto screen = Node::add<Image>("lcd_display");
    const Point corner = centredBlock(screen->bounds().size(), NO_DIGITS, 1);
    for (int i = 0; i < NO_DIGITS; ++i) {
        _digits.push_back(Node::add<Digit>({.at = corner + Point{i * (KEY_SIZE + GAP), 0}}));
    }
    setTouchable(false);
}

void LCDDisplay::reveal() {
    for (int i = 0; i < NO_DIGITS; ++i) {
        Digit& digit = *_digits[i];
        // The bars follow at 0, 0.2, 0.4 and 0.6 s, so the last is out before the game's check at
        // 0.8 s. A longer delay here must stay below that.
        after(DELAY_TIME * i, [&digit] { digit.reveal(); });
    }
}

void LCDDisplay::init() {
    // A reveal still waiting would otherwise light the bar of a cell that has been blanked.
    cancelPending();
    for (const Ptr<Digit>& digit : _digits) digit->init();
}

void KeyPad::build() {
    const auto pad = add<Image>({.touchable = false}, "keypad");
    const Point corner = centredBlock(pad->bounds().size(), BUTTONS_PER_ROW, 2);
    for (int digit = 0; digit < 10; ++digit) {
        const auto face = make<Node>();
        const auto up = face->add<Image>("keyup");
        const auto down = face->add<Image>({.visible = false}, "keydown");
        face->add<Text>(
            std::to_string(digit),
            TextStyle{
                .font = Font::label, .size = KEY_FONT_SIZE, .color = WHITE, .box = up->bounds().size()});
        const auto key = add<Button>(face);
        // Digit 7 falls in column 2 of row 1, so its cell lies 276 right of and 138 below the
        // corner.
        const Point cell = corner + Point{(digit % BUTTONS_PER_ROW) * (KEY_SIZE + GAP),
                                          (digit / BUTTONS_PER_ROW) * (KEY_SIZE + GAP)};
        // Centres the key in its cell, whatever the size of its picture.
        key->setPosition(cell + Point{(KEY_SIZE - up->width()) / 2, (KEY_SIZE - up->height()) / 2});
        key->listen(TOUCH_BEGAN, [&up = *up, &down = *down] {
            up.setVisible(false);
            down.setVisible(true);
        });
        const auto release = [&up = *up, &down = *down] {
            up.setVisible(true);
            down.setVisible(false);
        };
        key->listen(TOUCH_ENDED, release);
        // A cancelled touch must release the key too, or it would keep its pressed picture.
        key->listen(TOUCH_CANCELLED, release);
        listen(*key, TRIGGERED, [this, digit] { _onKey(digit); });
        // Added in digit order, which lets key() use the digit as the index.
        _keys.push_back(key);
    }
}

}  // namespace velko::pincracker
