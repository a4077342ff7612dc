/*
 * Builds the card in one pass from back to front: the plate, the stars' picture, the screenshot
 * and two fitted lines of text. The game's number finds the catalogue entry, its star count picks
 * the picture and its slot picks the colours. Both arrays hold four items and are read with at(),
 * so a star count or slot outside 0 to 3 throws.
 */
#include "app/view/challenge/Tapestry.h"

#include "app/view/Labels.h"
#include "app/view/Screenshot.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko {
namespace {

struct Colors {
    Color background;
    Color header;
};

constexpr std::array<Colors, 4> SLOT_COLORS{
    {{0x2E7D32, 0x1B5E20}, {0x689F38, 0x558B2F}, {0x00796B, 0x00695C}, {0x4DB6AC, 0x009688}}};
constexpr std::array STAR_PICTURES{"star_empty", "star_one", "star_two", "star_three"};

constexpr double CORNER_RADIUS = 14;
constexpr Rect HEADER{0, 0, Tapestry::SIZE.width, 60};
constexpr Point PICTURE_PLACE{10, 70};
// Both text boxes leave 10 free on either side of the card, and this one ends at y = 260, where
// the category's begins.
constexpr Rect NAME_BOX{10, 210, 240, 50};
constexpr Rect CATEGORY_BOX{10, 260, 240, 50};
constexpr TextStyle NAME_STYLE{.font = Font::label, .size = 28, .color = WHITE};
constexpr TextStyle CATEGORY_STYLE{.font = Font::label, .size = 24, .color = WHITE};

}  // namespace

void Tapestry::build() {
    const Catalogue::Entry& entry = _catalogue.games.at(_game.no());
    addPlate();
    add<Image>({.at = HEADER.center(), .anchor = CENTER}, STAR_PICTURES.at(_game.star()));
    add<Screenshot>({.at = PICTURE_PLACE}, entry.no, Screenshot::Shown::alone);
    addFittedLine(*this, entry.name, NAME_BOX, NAME_STYLE);
    addFittedLine(*this, _catalogue.categories.at(entry.category), CATEGORY_BOX, CATEGORY_STYLE);
}

void Tapestry::addPlate() {
    const Colors& colors = SLOT_COLORS.at(_index);
    const Path outline = Path::rect({{}, SIZE}, CORNER_RADIUS);
    add<Shape>()->fill(outline, {.color = colors.background});
    const auto header = add<Shape>();
    // The header fills the whole card's outline and is then clipped to the top 60, so its upper
    // corners are rounded like the card's while its lower edge stays straight.
    header->fill(outline, {.color = colors.header});
    header->setClipRect(HEADER);

    const Size rule{CATEGORY_BOX.width, 1};
    // A black line at y = 260 with a white one right below it at 261 parts the name from the
    // category.
    add<Quad>({.at = CATEGORY_BOX.origin()}, rule, BLACK);
    add<Quad>({.at = CATEGORY_BOX.origin() + Point{0, rule.height}}, rule, WHITE);
}

}  // namespace velko
