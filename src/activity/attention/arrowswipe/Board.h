#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace velko::arrowswipe {

enum class Kind { squid, goldfish, sardine };

/// One question: a school of one kind, all facing one way and drifting one way.
struct Board {
    Direction drift;
    Direction facing;
    Kind kind;

    /// The swipe that is right.
    Direction answer() const;

    /// Every combination, once.
    static std::vector<Board> all();
};

}  // namespace velko::arrowswipe
