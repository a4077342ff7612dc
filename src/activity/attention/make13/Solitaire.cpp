/*
 * Deals and plays a pyramid game in which kings leave alone and other cards in pairs that sum to
 * 13. The shuffle puts the pyramid's cards first and the stock's after them, and from then on a
 * card is just an index into that order. A touch first tests whether the card is free, then
 * selects it, removes it or settles a pair.
 */
#include "Solitaire.h"

#include <algorithm>
#include <utility>

namespace velko::make13 {
namespace {

constexpr std::array SUITS{Suit::heart, Suit::spade, Suit::diamond, Suit::clover};

bool isTopOf(const std::vector<int>& pile, int card) {
    return !pile.empty() && pile.back() == card;
}

}  // namespace

std::vector<Face> shuffleDeck(Random& random) {
    std::vector<int> candidates;  // the lower value of each pair, and the kings
    for (int value = 1; value <= VALUES / 2; ++value)
        candidates.insert(candidates.end(), SUITS.size(), value);
    candidates.insert(candidates.end(), SUITS.size(), VALUES);
    random.shuffle(candidates);

    std::vector<Ring<Suit>> suits;
    for (int value = 1; value <= VALUES; ++value) {
        suits.emplace_back(random.shuffled(std::vector(SUITS.begin(), SUITS.end())));
    }
    // Over the whole deal each value is taken four times, for the pyramid or as a partner in the
    // stock, so its ring of four suits gives every suit once.
    const auto take = [&suits](int value) { return Face{suits[value - 1].next(), value}; };

    std::vector<Face> order;
    std::vector<Face> stock;
    for (const int candidate : candidates) {
        const int value = candidate != VALUES && random.chance(0.5) ? VALUES - candidate : candidate;
        order.push_back(take(value));
        if (value != VALUES) stock.push_back(take(VALUES - value));
    }
    for (const Face face : random.shuffled(stock)) order.push_back(face);
    return order;
}

Solitaire::Solitaire(std::vector<Face> order, int rows)
    : _faces(std::move(order)), _inPyramid(rows * (rows + 1) / 2, true) {
    for (int card = static_cast<int>(_faces.size()) - 1; card >= pyramidSize(); --card)
        _stock.push_back(card);
}

Cell Solitaire::placeOf(int card) {
    // Takes off whole rows until the rest fits: card 4 goes to column 3 in row 1, then to column 1
    // in row 2.
    Cell place{.col = card};
    while (place.col > place.row) place.col -= ++place.row;
    return place;
}

bool Solitaire::isFree(int card) const {
    if (!isInPyramid(card)) return isTopOf(_stock, card) || isTopOf(_waste, card);
    // Card 4 in row 2 is covered by 7 and 8. For the bottom row both indexes lie past the pyramid,
    // which counts as uncovered.
    const int belowLeft = card + placeOf(card).row + 1;
    return !isInPyramid(belowLeft) && !isInPyramid(belowLeft + 1);
}

bool Solitaire::isPyramidEmpty() const {
    return std::ranges::count(_inPyramid, true) == 0;
}

std::vector<int> Solitaire::touch(int card) {
    if (!isFree(card)) return {};
    if (_faces[card].value == VALUES) return remove({card});
    if (!_selected) {
        _selected = card;
        return {};
    }
    // The sum is odd, so that no card pairs with itself.
    const int first = *std::exchange(_selected, std::nullopt);
    // The selection is cleared by now, so a second card that does not match drops it without being
    // selected itself.
    if (_faces[first].value + _faces[card].value != VALUES) return {};
    return remove({first, card});
}

std::vector<int> Solitaire::remove(std::vector<int> cards) {
    for (const int card : cards) {
        if (isInPyramid(card)) _inPyramid[card] = false;
        std::erase(_stock, card);
        std::erase(_waste, card);
    }
    return cards;
}

void Solitaire::turnStock() {
    if (_stock.empty()) {
        // Reversed, so that the card turned first is on top again and the next pass keeps the
        // order.
        _stock.assign(_waste.rbegin(), _waste.rend());
        _waste.clear();
    } else {
        _waste.push_back(_stock.back());
        _stock.pop_back();
    }
    if (_selected && !isFree(*_selected)) _selected.reset();
}

}  // namespace velko::make13
