#pragma once

#include "PlaceMap.h"
#include "engine/display/Image.h"

namespace velko::speedyboats {

/// The y of a lane's middle.
double laneY(Lane lane);

/// The pictures of the trees, in a new random order.
Ring<Texture> shuffledTrees();

// Each of these adds a piece of scenery that is as wide as the screen.
void addWater(Node& parent);
void addMiddleStream(Node& parent);
/// The bank beside a lane, with the next of these trees on it.
void addBank(Node& parent, Lane side, Ring<Texture>& trees);
/// Lily pads and stones along the waterline of a lane's bank, in the room that the lane leaves.
void addShallows(Node& parent, Lane side);

}  // namespace velko::speedyboats
