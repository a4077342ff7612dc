/*
 * Draws the cards of a level: their kind, the order to touch them in, their values and their
 * places. Values and slots are both shuffled whole and then cut to the number of cards, so neither
 * repeats within a deal.
 */
#include "Deal.h"

#include <algorithm>
#include <numeric>

namespace velko::lowestvalue {
namespace {

constexpr int LOWEST_DIGIT = -10;
constexpr int HIGHEST_DIGIT = 10;

std::vector<int> pool(GameType gameType) {
    const int lowest = gameType == GAMETYPE_DIGIT ? LOWEST_DIGIT : 1;
    const int highest = gameType == GAMETYPE_DIGIT ? HIGHEST_DIGIT : static_cast<int>(HANGUL_WORDS.size());
    // Both ends count, so the digits from -10 to 10 make 21 values.
    std::vector<int> values(highest - lowest + 1);
    std::iota(values.begin(), values.end(), lowest);
    return values;
}

}  // namespace

Deal Deal::draw(int level, Random& random) {
    Deal deal;
    const int cards = std::min(MIN_CANDIDATES + level - 1, MAX_CANDIDATES);
    deal.gameType = level % 2 == 1 ? GAMETYPE_DIGIT : GAMETYPE_CHARACTER;
    // Levels repeat in fours: digits rising, syllables rising, digits falling, syllables falling.
    deal.sorting = level % 4 == 1 || level % 4 == 2 ? SORT_ASC : SORT_DES;
    deal.values = random.shuffled(pool(deal.gameType));
    deal.values.resize(cards);
    std::vector<int> slots(COLS * ROWS);
    std::iota(slots.begin(), slots.end(), 0);
    deal.slots = random.shuffled(slots);
    deal.slots.resize(cards);
    return deal;
}

std::vector<int> Deal::touchingOrder() const {
    // Sorts a copy, so `values` keeps its match with `slots`.
    std::vector<int> order = values;
    if (sorting == SORT_ASC) {
        std::ranges::sort(order);
    } else {
        std::ranges::sort(order, std::greater<>());
    }
    return order;
}

}  // namespace velko::lowestvalue
