/*
 * Reads the burgers from the data file, checks them, and keeps the rules of the one being made.
 * Menu::read throws a DataError at the first entry that does not fit, so the Recipe constructor
 * can rely on its limits when it picks dummies. From then on nextDrop deals out pieces and lanes,
 * while take alone changes what is still wanted; neither waits for the other.
 */
#include "Recipe.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/Json.h"

namespace velko::vovedidorodare {
namespace {

// All white space goes, even inside a name. Empty names are kept, so "a, b," gives "a", "b" and an
// empty one, which Menu::read drops.
std::vector<std::string> splitAtCommas(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

bool isBun(const std::string& name) {
    return name == BOTTOM_BUN || name == TOP_BUN;
}

void check(bool fits, const std::string& what) {
    if (!fits) throw DataError(what);
}

Order readOrder(const std::string& text, const std::vector<std::string>& ingredients) {
    const Json json = Json::parse(text, "a burger");
    Order order{json["items"].as<std::vector<std::string>>(), json["quantities"].as<std::vector<int>>(),
                json["dummies"].as<int>()};
    check(!order.items.empty() && order.items.size() == order.quantities.size(),
          "a burger needs one quantity for each of its items");
    for (std::size_t i = 0; i < order.items.size(); ++i) {
        const std::string& item = order.items[i];
        check(std::ranges::find(ingredients, item) != ingredients.end() && !isBun(item),
              "a burger asks for \"" + item + "\", which is no filling");
        check(std::count(order.items.begin(), order.items.end(), item) == 1,
              "a burger names \"" + item + "\" twice");
        check(order.quantities[i] >= 1, "a burger wants none of \"" + item + "\"");
    }
    // The 2 are the buns, which Menu::read has found in the list before it reads any order. Nine
    // ingredients leave seven fillings, so a burger of four items may have up to three dummies.
    const int fillings = static_cast<int>(ingredients.size()) - 2;
    check(order.dummies >= 0 && static_cast<int>(order.items.size()) + order.dummies <= fillings,
          "a burger has more dummies than there are other fillings");
    return order;
}

}  // namespace

Menu Menu::read(XmlNode data) {
    Menu menu;
    menu.ingredients = splitAtCommas(data.text("ingredients"));
    std::erase(menu.ingredients, "");
    // Sorting a copy brings duplicates side by side and leaves the ingredients in the file's
    // order.
    std::vector<std::string> sorted = menu.ingredients;
    std::ranges::sort(sorted);
    check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "an ingredient is listed twice");
    for (const std::string_view bun : {BOTTOM_BUN, TOP_BUN}) {
        check(std::ranges::find(menu.ingredients, bun) != menu.ingredients.end(),
              "the ingredients lack \"" + std::string(bun) + "\"");
    }
    for (const XmlNode& level : data.children("level")) {
        menu.orders.push_back(readOrder(level.text(), menu.ingredients));
    }
    check(!menu.orders.empty(), "there is no burger");
    return menu;
}

Recipe::Recipe(const Menu& menu, int level, Random& random) {
    const Order& order = menu.order(level);
    _items = order.items;
    _quantities = order.quantities;
    _required = std::accumulate(_quantities.begin(), _quantities.end(), 0);

    std::vector<std::string> addable;
    std::ranges::copy_if(menu.ingredients, std::back_inserter(addable),
                         [](const std::string& name) { return !isBun(name); });
    random.shuffle(addable);
    std::vector<std::string> candidates = _items;
    auto next = addable.begin();
    // next only moves forward through the shuffled fillings, skipping those already in the recipe.
    // The limit on dummies in readOrder is what keeps it from running past the end.
    for (int dummy = 0; dummy < order.dummies; ++dummy) {
        while (std::ranges::find(candidates, *next) != candidates.end()) ++next;
        candidates.push_back(*next++);
    }
    // The top bun falls once in each round of the cycle, whether or not the burger is complete.
    candidates.emplace_back(TOP_BUN);
    random.shuffle(candidates);
    _candidates = Cycle(std::move(candidates));

    std::vector<int> lanes(NO_LANES);
    // Lanes run from 3 to 9, which at 128 units each matches the burger's range of 384 to 1152.
    std::iota(lanes.begin(), lanes.end(), FIRST_LANE);
    random.shuffle(lanes);
    _tiles = Cycle(std::move(lanes));
}

int Recipe::remaining(const std::string& type) const {
    const auto item = std::ranges::find(_items, type);
    return item == _items.end() ? 0 : _quantities[item - _items.begin()];
}

bool Recipe::complete() const {
    return std::ranges::all_of(_quantities, [](int left) { return left == 0; });
}

bool Recipe::wants(const std::string& type) const {
    return type == TOP_BUN ? complete() : remaining(type) > 0;
}

// The two cycles turn independently. Six candidates against seven lanes repeat their pairing after
// 42 drops; with seven candidates each piece keeps its lane.
std::pair<std::string, int> Recipe::nextDrop() {
    std::string type = _candidates.next();
    return {std::move(type), _tiles.next()};
}

// The top bun is reported even on an unfinished burger, and the caller must ask complete() whether
// it succeeded.
Catch Recipe::take(const std::string& type) {
    ++_stacked;
    if (type == TOP_BUN) return Catch::topBun;
    const auto item = std::ranges::find(_items, type);
    if (item != _items.end() && _quantities[item - _items.begin()] > 0) {
        --_quantities[item - _items.begin()];
        return Catch::right;
    }
    // With three pieces wanted the limit is six: after three right and two wrong catches, another
    // wrong one overflows. A right catch never does, even as the sixth piece, so the count can
    // pass the limit and the test has to be >=.
    return _stacked >= _required + MAX_WRONG_CATCH ? Catch::overflow : Catch::wrong;
}

}  // namespace velko::vovedidorodare
