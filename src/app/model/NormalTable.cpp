/*
 * Loads a table of 41 rows by 10 columns into one flat list, where z = 1.96 is index 196, and
 * reads from it the share above a given z.
 */
#include "app/model/NormalTable.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/util/Files.h"
#include "engine/assets/DataError.h"

namespace velko {
namespace {

constexpr int ROWS = 41;
constexpr int COLUMNS = 10;

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

}  // namespace

NormalTable::NormalTable(const std::filesystem::path& file) {
    std::istringstream table(readFile(file));
    for (int row = 0; row < ROWS; ++row) {
        double rowValue = 0;
        // Each row begins with its own z, so row 19 must start with 1.9; a missing or swapped row
        // is caught here.
        bool sound = table >> rowValue && std::round(rowValue * COLUMNS) == row;
        for (int column = 0; column < COLUMNS; ++column) {
            double& probability = _probabilities.emplace_back();
            sound = sound && table >> probability && probability >= 0.5 && probability <= 1;
        }
        if (!sound) throw DataError(file.string() + ": line " + std::to_string(row + 1) + " is malformed");
    }
}

int NormalTable::topPercent(double z) const {
    const double hundredths = roundHalfUp(z * 100);
    const double last = _probabilities.size() - 1;
    // Beyond 4.09 the last entry serves.
    const double below = _probabilities[static_cast<std::size_t>(std::fmin(std::abs(hundredths), last))];
    // Negative z uses the symmetry of the curve: for z = -1 the entry at 100, about 0.84, is
    // itself the share above, giving 84.
    return static_cast<int>(roundHalfUp(100 * (hundredths >= 0 ? 1 - below : below)));
}

}  // namespace velko
