#pragma once

#include "engine/display/Node.h"

namespace velko::growvelko {

/// A cliff of stone with a rounded end, with its origin at the middle of its top edge.
class Pillar : public Node {
public:
    static constexpr double TEXTURE_WIDTH = 96;

    /// An upper one hangs from the top of the screen, and a lower one stands on the bottom.
    enum class Side { upper, lower };

    Pillar(int height, int difficulty, Side side);
};

}  // namespace velko::growvelko
