/*
 * Turns the areas of the pieces into tenths of a per cent that add up to exactly 1000; labels and
 * score are both read from these.
 */
#include "Shares.h"

#include <algorithm>

namespace velko::chefslash {
namespace {

constexpr int PER_CENT = 10;
constexpr int WHOLE = 100 * PER_CENT;

}  // namespace

Shares::Shares(const std::vector<Piece>& pieces) {
    double total = 0;
    for (const Piece& piece : pieces) total += piece.area;
    int left = WHOLE;
    for (const Piece& piece : pieces) {
        const int rounded = static_cast<int>(std::lround(WHOLE * piece.area / std::max(total, 1.0)));
        _tenths.push_back(std::min(rounded, left));
        left -= _tenths.back();
    }
    // The last piece takes what rounding left over: three equal areas give 333, 333 and 334. There
    // must be at least one piece.
    _tenths.back() += left;
}

std::string Shares::label(std::size_t piece) const {
    const auto [whole, tenth] = std::div(_tenths.at(piece), PER_CENT);
    return std::to_string(whole) + (tenth == 0 ? "" : "." + std::to_string(tenth));
}

// Everything is multiplied by the number of pieces, so that a third is a whole number too.
int Shares::score() const {
    const int count = static_cast<int>(_tenths.size());
    int points = FULL_SCORE * PER_CENT * count;
    // Shares of 60 and 40 per cent: 1000 - 200 - 200 = 600, and 600 / 20 gives 30 points.
    for (const int share : _tenths) points -= std::abs(share * count - WHOLE);
    return std::max(0, points / (PER_CENT * count));
}

}  // namespace velko::chefslash
