/*
 * Each level draws from its own ring, and the first squares drawn become the covers.
 */
#include "Board.h"

#include <numeric>

namespace velko::missingblock {

Dealer::Dealer(Random& random) {
    for (Ring<int>& orders : _ordersList) {
        std::vector<int> cells(NO_CELLS);
        std::iota(cells.begin(), cells.end(), 0);
        orders = Ring{random.shuffled(cells)};
    }
}

Deal Dealer::next(int level, Random& random) {
    Ring<int>& orders = _ordersList.at(level - 1);
    std::vector<int> drawn;
    // Level 5 draws ten of the ring's sixteen cells, so no square comes twice in a deal.
    for (int i = 0; i < MULTIPLES * level; ++i) drawn.push_back(orders.next());
    Deal deal{.covered = {drawn.begin(), drawn.begin() + level}, .candidates = drawn};
    random.shuffle(deal.candidates);
    return deal;
}

}  // namespace velko::missingblock
