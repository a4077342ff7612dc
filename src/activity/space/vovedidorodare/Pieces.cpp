/*
 * Builds what the burger game shows: the falling pieces, the burger that grows as they are caught,
 * and the recipe with its counts. The caller hands over ingredient names, which serve both as
 * texture names and as keys for the stacking steps and the counts. Nothing here judges a catch;
 * Burger and RecipeBoard just show what they are told, and each is emptied by its reset before the
 * next level.
 */
#include "Pieces.h"

#include <map>

#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::vovedidorodare {
namespace {

constexpr double FIRST_PIECE_TOP = -10;
constexpr double TOP_BUN_ALONE_TOP = -60;
constexpr double PLAIN_STEP = 10;
/// How far the upper edge of a piece lies above that of the piece below it, by kind.
const std::map<std::string, double, std::less<>> STEPS{
    {"beef_steak", 40}, {"lettuce", 40},    {"pineapple", 20}, {"pickled_onions", 20},
    {"chorizo", 20},    {"vegetables", 20}, {"bacon", 20},     {"top_bun", 70},
};

constexpr Rect MENU_CENTER{10, 10, 80, 80};
constexpr double MENU_BORDER = 10;
constexpr double ENTRY_SCALE = 0.75;
constexpr double COUNT_SIZE = 48;
/// A rim that keeps the figure readable over the picture under it.
constexpr Color COUNT_OUTLINE = 0x4E2A12;

}  // namespace

void Item::build() {
    _image = add<Image>(Texture{});
    setTouchable(false);
}

// Runs again whenever the game takes a piece from its pool, and changes the picture only:
// position, rotation, useable and angle are the caller's to set back.
void Item::init(const std::string& type) {
    _type = type;
    _image->setTexture(type);
    _image->setAnchor(BOTTOM_CENTER);
}

// The bun stays outside _stack, so reset leaves it in place and ingredients() does not count it.
void Burger::build() {
    add<Image>({.anchor = TOP_CENTER}, "bottom_bun");
    _stack = add<Node>();
    setTouchable(false);
}

// Heights are negative because the stack grows upwards from the origin. Beef steak, lettuce and a
// top bun put _top at -10, then -50, then -120; the first piece ignores its own step, and a kind
// missing from STEPS rises by 10.
void Burger::add(const std::string& type) {
    if (ingredients() == 0) {
        _top = type == "top_bun" ? TOP_BUN_ALONE_TOP : FIRST_PIECE_TOP;
    } else {
        const auto step = STEPS.find(type);
        _top -= step == STEPS.end() ? PLAIN_STEP : step->second;
    }
    _stack->add<Image>({.at = {0, _top}, .anchor = TOP_CENTER}, type);
    if (type == "top_bun") _completed = true;
}

void Burger::reset() {
    _stack->removeChildren();
    _top = 0;
    _completed = false;
}

void RecipeBoard::build() {
    const double height = scaledHeight();
    const Texture menu = assets().texture("menu_texture");
    const auto frame = add<Image>(menu);
    frame->nineSlice({WIDTH, height}, {MENU_BORDER, MENU_BORDER, MENU_BORDER, MENU_BORDER});
    // The middle of the same texture is tiled over the stretched frame, so its pattern keeps its
    // size at any screen height.
    const auto board = add<Image>({.at = MENU_CENTER.origin()}, menu.sub(MENU_CENTER));
    board->tile({WIDTH - 2 * MENU_BORDER, height - 2 * MENU_BORDER});
    _entries = add<Node>();
    setTouchable(false);
}

// Both lists run in parallel, so quantities must be at least as long as itemNames.
void RecipeBoard::init(const std::vector<std::string>& itemNames, const std::vector<int>& quantities) {
    reset();
    // Two spare rows leave one free above and one below the entries. With a height of 960 and four
    // items h is 160, and the pictures are centred at 240, 400, 560 and 720.
    const int h = scaledHeight() / static_cast<int>(itemNames.size() + 2);
    for (std::size_t k = 0; k < itemNames.size(); ++k) {
        const Point at{WIDTH / 2, static_cast<double>(h * static_cast<int>(k + 1) + h / 2)};
        _entries->add<Image>({.at = at, .anchor = CENTER, .scale = ENTRY_SCALE}, itemNames[k]);
        // The count stands at the right end of its box, on a tag that leaves most of the picture in sight.
        const auto tag = _entries->add<Image>({.anchor = CENTER}, "count_tag");
        const auto count =
            _entries->add<Text>({.at = at - Point{WIDTH / 4, h / 2.0}}, std::to_string(quantities[k]),
                                TextStyle{.size = COUNT_SIZE,
                                          .color = WHITE,
                                          .box = {WIDTH / 2, static_cast<double>(h)},
                                          .align = CENTER_RIGHT,
                                          .outline = COUNT_OUTLINE});
        // The tag is added before the count so as to lie under it, but can be placed only now that
        // the figure's bounds are known.
        tag->setPosition(count->position() + count->textBounds().center());
        _counts[itemNames[k]] = count;
    }
}

void RecipeBoard::reset() {
    _entries->removeChildren();
    _counts.clear();
}

// A type outside the recipe has no entry and is passed over.
void RecipeBoard::update(const std::string& type, int quantity) {
    if (const auto count = _counts.find(type); count != _counts.end()) {
        count->second->setText(std::to_string(quantity));
    }
}

std::string RecipeBoard::countOf(const std::string& type) const {
    const auto count = _counts.find(type);
    return count == _counts.end() ? "" : count->second->text();
}

}  // namespace velko::vovedidorodare
