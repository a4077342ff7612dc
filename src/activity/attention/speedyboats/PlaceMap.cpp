#include "PlaceMap.h"

#include <array>

namespace velko::speedyboats {
namespace {

/// The lines of boats that each lane gets.
constexpr std::array RUN_LENGTHS{1, 1, 1, 1, 1, 2, 2, 2, 3};
/// Empty tiles after each line.
constexpr int RUN_GAP = 2;

}  // namespace

PlaceMap makePlaceMap() {
    std::vector<std::pair<int, Lane>> runs;
    for (const Lane lane : {UPPER_LANE, LOWER_LANE}) {
        for (const int length : RUN_LENGTHS) runs.emplace_back(length, lane);
    }
    std::vector<std::optional<Lane>> tiles{std::nullopt};
    for (const auto& [length, lane] : rng().shuffled(runs)) {
        tiles.insert(tiles.end(), length, lane);
        tiles.insert(tiles.end(), RUN_GAP, std::nullopt);
    }
    return PlaceMap(std::move(tiles));
}

}  // namespace velko::speedyboats
