#pragma once

#include <optional>

#include "engine/Random.h"

namespace velko::speedyboats {

/// The value is the way from the middle of the river to the lane.
enum Lane { UPPER_LANE = -1, LOWER_LANE = 1 };

/// For each tile of the river, the lane in which it brings a boat, if it does. It repeats.
using PlaceMap = Ring<std::optional<Lane>>;

/// Short lines of boats in a random order, as many in one lane as in the other, with room to change lanes
/// between any two. The first tile is empty.
PlaceMap makePlaceMap();

}  // namespace velko::speedyboats
