/*
 * Draws the two kinds of card, each of which keeps the value it shows. Building makes the fixed
 * parts and sets the pivot; later calls only refill them: the basket rewrites its text, a tray
 * drops its old pictures and lays out new ones.
 */
#include "Cards.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"

namespace velko::vizad {
namespace {

constexpr double FONT_SIZE = 128;
constexpr Size NUMBER_BOX{255, 150};
constexpr double NUMBER_TOP = 65;
constexpr Color NUMBER_COLOR = 0xFFFF00;

constexpr Color TRAY_COLOR = 0xA75454;
/// The rim of the board picture, which keeps its size as the rest stretches.
constexpr Borders RIM{10, 10, 10, 10};
constexpr int NO_PER_ROW = 5;
constexpr double ITEM_SIZE = 50;
constexpr double ITEM_GAP = 55;
constexpr Filter GLOW = Filter::glow(0xFFFF00, 8, 1, 8);

}  // namespace

void ProblemCard::build() {
    const auto basket = add<Image>("basket");
    const double left = (basket->width() - NUMBER_BOX.width) / 2;
    _text = add<Text>(
        {.at = {left, NUMBER_TOP}}, "",
        TextStyle{.font = Font::score, .size = FONT_SIZE, .color = NUMBER_COLOR, .box = NUMBER_BOX});
    setPivot(basket->bounds().center());
}

void ProblemCard::setValue(int value) {
    _value = value;
    _text->setText(std::to_string(value));
}

void NumberCard::build() {
    add<Image>({.tint = TRAY_COLOR}, "texture_board")->nineSlice(SIZE, RIM);
    _items = add<Node>({.touchable = false});
    setPivot(Rect{{}, SIZE}.center());
}

void NumberCard::update(int value, int level) {
    _value = value;
    _items->removeChildren();
    const std::vector<Texture> pictures = textures("item_");
    // The level wraps round the pictures: with 6 of them, level 7 shows index 1.
    const Texture& picture = pictures.at(level % pictures.size());
    for (int i = 0; i < value; ++i) {
        const auto item =
            _items->add<Image>({.at = {(i % NO_PER_ROW) * ITEM_GAP, (i / NO_PER_ROW) * ITEM_GAP}}, picture);
        // The larger ratio wins, so the shorter side becomes 50: a 100 by 80 picture scales by
        // 0.625 to 62.5 by 50.
        item->setScale(std::max(ITEM_SIZE / item->width(), ITEM_SIZE / item->height()));
    }
    // Centres the grid by its cells: 7 pieces take 5 columns and 2 rows, 270 by 105, and start at
    // (15, 67.5).
    const int cols = std::min(value, NO_PER_ROW);
    const int rows = (value + NO_PER_ROW - 1) / NO_PER_ROW;
    const Size grid{(cols - 1) * ITEM_GAP + ITEM_SIZE, (rows - 1) * ITEM_GAP + ITEM_SIZE};
    _items->setPosition({(SIZE.width - grid.width) / 2, (SIZE.height - grid.height) / 2});
}

// The glow is itself the record of the pick, since picked() only asks whether a filter is set.
void NumberCard::setPicked(bool picked) {
    setFilter(picked ? std::optional{GLOW} : std::nullopt);
}

}  // namespace velko::vizad
