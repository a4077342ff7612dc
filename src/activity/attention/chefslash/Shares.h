#pragma once

#include <string>
#include <vector>

#include "Food.h"

namespace velko::chefslash {

/// How a food was shared out among its pieces, to a tenth of a per cent.
class Shares {
public:
    /// What perfectly equal pieces earn.
    static constexpr int FULL_SCORE = 50;

    explicit Shares(const std::vector<Piece>& pieces);

    /// In per cent, such as "25" or "33.3".
    std::string label(std::size_t piece) const;
    /// The full score less a point for each per cent that any piece is off; never below 0.
    int score() const;

private:
    std::vector<int> _tenths;
};

}  // namespace velko::chefslash
