/*
 * Draws one curriculum as a coloured tile and reports a tap on it. `build()` makes the empty
 * parts, and `show()` fills them from a record, setting all that depends on it, so a tile can show
 * another record later. `groupRank()` turns the first letter of the id into a rank that also picks
 * the colours.
 */
#include "app/view/setting/CurriculumTiledRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/input/Touch.h"

namespace velko {
namespace {

struct BackColors {
    Color normal;
    Color selected;
};

constexpr std::string_view GROUP_LETTERS = "dmsn";
// One pair for each group letter, in the same order, and a last one for all other ids. A new
// letter needs its pair at the same place.
constexpr std::array<BackColors, GROUP_LETTERS.size() + 1> BACK_COLORS{{
    {0xFFF9C4, 0xFFFDE7},
    {0xC8E6C9, 0xE8F5E9},
    {0xB3E5FC, 0xE1F5FE},
    {0xFFCCBC, 0xFBE9E7},
    {0xE0E0E0, 0xF5F5F5},
}};
constexpr Color BAND_COLOR = 0xFF0000;
constexpr Color GREY = 0x808080;
constexpr double TITLE_SIZE = 24;
constexpr double FONT_SIZE = 21;
constexpr double TEXT_HEIGHT = 32;
constexpr double DESC_MARGIN = 12;

}  // namespace

std::size_t groupRank(const CurriculumRecord& curriculum) {
    // Without the cast, a negative `char` would be undefined behaviour in `std::tolower`.
    const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(curriculum.id[0])));
    // `find` gives `npos` for a letter that is not listed, and `min` brings that down to 4, the
    // last pair: "S1" gives 2, "x1" gives 4.
    return std::min(GROUP_LETTERS.find(letter), GROUP_LETTERS.size());
}

void CurriculumTiledRenderer::build() {
    const Size line{SIZE.width, TEXT_HEIGHT};
    // What the two lines above and the side margins leave: 280 - 2 * 12 = 256 wide and 192 - 2 *
    // 32 = 128 high.
    const Size rest{SIZE.width - 2 * DESC_MARGIN, SIZE.height - 2 * TEXT_HEIGHT};
    _bg = add<Quad>(SIZE);
    _band = add<Quad>(line, BAND_COLOR);
    _txtNickname = add<Text>("", TextStyle{Font::label, TITLE_SIZE, BLACK, line});
    _txtId = add<Text>({.at = {0, TEXT_HEIGHT}}, "", TextStyle{Font::label, FONT_SIZE, GREY, line});
    _txtDesc = add<Text>({.at = {DESC_MARGIN, 2 * TEXT_HEIGHT}}, "",
                         TextStyle{Font::label, FONT_SIZE, GREY, rest, CENTER_LEFT});
    listen(TOUCH_ENDED, [this](const Touch& touch) {
        // A finger that has slid off the tile before it lifts picks nothing.
        if (touch.isOver(*this)) bubble(CURRICULUM_PICKED, _order);
    });
}

void CurriculumTiledRenderer::show(const CurriculumRecord& curriculum, bool selected) {
    const BackColors& colors = BACK_COLORS[groupRank(curriculum)];
    _order = curriculum.order;
    _bg->setColor(selected ? colors.selected : colors.normal);
    _band->setVisible(selected);
    _txtNickname->setColor(selected ? WHITE : BLACK);
    _txtNickname->setText(curriculum.nickname);
    _txtId->setText(curriculum.id);
    _txtDesc->setText(curriculum.desc);
}

}  // namespace velko
