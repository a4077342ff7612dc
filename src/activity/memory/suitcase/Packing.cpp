/*
 * Picks how many things a level packs and on what grid, then deals each thing a home cell and
 * checks the cells they are put back in.
 */
#include "Packing.h"

#include <algorithm>
#include <array>

namespace velko::suitcase {
namespace {

/// By level, from the first; later levels pack as many as the last.
constexpr std::array NUM_ITEMS{2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};

}  // namespace

Packing Packing::forLevel(int level) {
    // Level 8 reads index 7, which gives four things on 3 by 2 cells.
    const int items = NUM_ITEMS[std::clamp<std::size_t>(level, 1, NUM_ITEMS.size()) - 1];
    if (items <= 3) return {items, 2, 2};
    if (items == 4) return {items, 3, 2};
    return {items, 3, 3};
}

Answers::Answers(const Packing& packing, Random& random) : _items(packing.items) {
    _homes = Grid<bool>(packing.cols, packing.rows).cells();
    // Thing n takes the nth cell of the shuffled list, so no two share a home.
    random.shuffle(_homes);
}

bool Answers::isFilled(Cell cell) const {
    return std::ranges::any_of(_answers, [cell](const Answer& answer) { return answer.cell == cell; });
}

// Also true before anything is placed, so it judges a level only once isComplete() holds.
bool Answers::allRight() const {
    return std::ranges::all_of(_answers, [this](const Answer& answer) { return isRight(answer); });
}

}  // namespace velko::suitcase
