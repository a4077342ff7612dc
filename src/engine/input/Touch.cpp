/*
 * Relates the touch's stage position to a node's own space and stage bounds.
 */
#include "engine/input/Touch.h"

#include "engine/display/Node.h"

namespace velko {

Point Touch::in(const Node& space) const {
    return space.fromStage(position);
}

bool Touch::isOver(const Node& node) const {
    return node.stageBounds().contains(position);
}

}  // namespace velko
