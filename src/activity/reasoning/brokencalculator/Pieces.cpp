/*
 * Puts together the picture and number of a bomb and the calculator's pad, whose pressed keys send
 * their names to the callback given at construction. `init` relies on the nodes that `build` has
 * made and only changes a text or the keys' visibility. A key press leaves the display alone; it
 * changes when the owner calls `show`.
 */
#include "Pieces.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/controller/SoundManager.h"

namespace velko::brokencalculator {
namespace {

constexpr double LABEL_TOP = 84;
constexpr double LABEL_SIZE = 60;
constexpr Color LABEL_COLOR = 0xFFFF00;

constexpr Point KEYS_START{27, 207};
constexpr Point KEYS_GAP{70, 68};
constexpr int COLS = 4;
constexpr Point OUTPUT_AT{48, 105};
constexpr Size OUTPUT_SIZE{240, 80};
constexpr double FONT_SIZE = 60;
// Row by row from the top left. A name's index here is also its button's index in `_keys`, and the
// name picks the texture too, so both must keep this order.
constexpr std::array<const char*, 16> KEY_NAMES{
    "digit_7",   "digit_8", "digit_9", "key_add",       //
    "digit_4",   "digit_5", "digit_6", "key_subtract",  //
    "digit_1",   "digit_2", "digit_3", "key_multiply",  //
    "key_clear", "digit_0", "key_run", "key_divide",
};

}  // namespace

void Bomb::build() {
    _picture = add<Image>("item_bomb");
    _label = add<Text>({.at = {0, LABEL_TOP}}, "",
                       TextStyle{.font = Font::score,
                                 .size = LABEL_SIZE,
                                 .color = LABEL_COLOR,
                                 .box = {_picture->width(), LABEL_SIZE * 1.2},
                                 .align = TOP_CENTER});
    setPivot({_picture->width() / 2, _picture->height()});
    setTouchable(false);
}

void Bomb::init(int number) {
    _number = number;
    _label->setText(std::to_string(number));
}

void Calculator::build() {
    add<Image>({.touchable = false}, "item_calculator");
    _display = add<Text>({.at = OUTPUT_AT, .touchable = false}, "0",
                         TextStyle{.font = Font::score,
                                   .size = FONT_SIZE,
                                   .color = LABEL_COLOR,
                                   .box = OUTPUT_SIZE,
                                   .align = CENTER_RIGHT});
    for (int i = 0; i < std::ssize(KEY_NAMES); ++i) {
        const std::string name = KEY_NAMES[i];
        // Index 6, "digit_6", falls in column 2 of row 1: x = 27 + 2 * 70 = 167, y = 207 + 68 =
        // 275.
        const Point at{KEYS_START.x + (i % COLS) * KEYS_GAP.x, KEYS_START.y + (i / COLS) * KEYS_GAP.y};
        const auto key = add<Button>({.at = at, .visible = false}, texture(name));
        listen(*key, TRIGGERED, [this, name] {
            playSound(SOUND_SELECT);
            _onKey(name);
        });
        _keys.push_back(key);
    }
}

// An empty list hides the whole pad; a name that is not in `KEY_NAMES` has no effect.
void Calculator::init(const std::vector<std::string>& keys) {
    for (int i = 0; i < std::ssize(KEY_NAMES); ++i) {
        _keys[i]->setVisible(std::ranges::find(keys, KEY_NAMES[i]) != keys.end());
    }
}

void Calculator::show(const std::string& number) {
    _display->setText(number);
}

const std::string& Calculator::shown() const {
    return _display->text();
}

// Finds hidden keys as well. An unknown name throws, as its index would lie past the end of
// `_keys`.
const Button& Calculator::key(const std::string& name) const {
    const auto found = std::ranges::find(KEY_NAMES, name);
    if (found == KEY_NAMES.end()) throw std::out_of_range("no key " + name);
    return *_keys[found - KEY_NAMES.begin()];
}

}  // namespace velko::brokencalculator
