/*
 * Turns signed codes into rows, joining the five maps in random order behind an optional opening.
 */
#include "Map.h"

#include <cstdlib>

namespace velko::bunnyhop2 {
namespace {

/// The sign of a code is the row's `Side`, and its size the `Tile`.
using Codes = std::vector<int>;

std::vector<MapEntry> mapAfter(Codes codes, Random& random) {
    const std::vector<Codes> maps{
        {-1, 1, -1, 3, 1, 1, -2, -1},           //
        {1, -1, -1, 2, -1, -1, 1, -1, -3, -1},  //
        {-1, 1, 1, -2, 1, 1, -1, 1, -3, 1},     //
        {1, 3, -1, 1, 1, -2, 1, -1, 1, -1},     //
        {-1, -1, 3, -1, -1, 1, -3, 1, -1, 2},
    };
    // Only the order of the maps changes; the rows within each keep theirs.
    for (const Codes& map : random.shuffled(maps)) codes.insert(codes.end(), map.begin(), map.end());

    std::vector<MapEntry> entries;
    for (const int code : codes) {
        // For example, -3 becomes a pumpkin on the left, so the landing must be right. A size
        // outside 1 to 3 would name no `Tile`.
        entries.push_back({code < 0 ? Side::left : Side::right, static_cast<Tile>(std::abs(code))});
    }
    return entries;
}

}  // namespace

std::vector<MapEntry> makeMap(Random& random) {
    return mapAfter({}, random);
}

std::vector<MapEntry> makeDemoMap(Random& random) {
    return mapAfter({-1, 1, -2, -3, 1, -1}, random);
}

}  // namespace velko::bunnyhop2
