#pragma once

#include <functional>

#include "engine/Geometry.h"

namespace velko {

class Node;

struct Swipe {
    Direction direction;
    Point start;    ///< in stage space
    double offset;  ///< distance along the direction when it was recognised
};

/// Reports at most one swipe for each touch on or under `node`, as soon as it is one: within half a second,
/// far or fast enough, and at most 40 degrees off an axis. The nodes still get the touch's own events.
void onSwipe(Node& node, std::function<void(const Swipe&)> handler);

}  // namespace velko
