#pragma once

#include "engine/Event.h"
#include "engine/Geometry.h"
#include "engine/Time.h"

namespace velko {

class Node;

/// The one pointer, be it a finger or the mouse. Its points are in stage space.
struct Touch {
    Point position;
    Point previous;
    Point start;
    Seconds held{};
    /// The node where it began, which gets all its events wherever it goes.
    Node* target = nullptr;

    /// The position in a node's own space.
    Point in(const Node& space) const;
    /// Whether it is within a node's bounds.
    bool isOver(const Node& node) const;
};

// All of these bubble up from the touch's target.
inline constexpr Event<Touch> TOUCH_BEGAN{"touch_began"};
/// At most one a frame.
inline constexpr Event<Touch> TOUCH_MOVED{"touch_moved"};
inline constexpr Event<Touch> TOUCH_ENDED{"touch_ended"};
/// In place of an end: the target stopped taking touches, or an ancestor took the touch over.
inline constexpr Event<Touch> TOUCH_CANCELLED{"touch_cancelled"};

/// The mouse wheel, bubbling up from the node under the pointer: how far the content should move.
inline constexpr Event<Point> WHEEL_TURNED{"wheel_turned"};

}  // namespace velko
