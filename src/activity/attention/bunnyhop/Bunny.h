#pragma once

#include "engine/display/Clip.h"

namespace velko::bunnyhop {

/// It stands with its feet at its position.
class Bunny : public Clip {
public:
    Bunny() : Clip("bunny_0", {.fps = 24}) { setAnchor(BOTTOM_CENTER); }
};

}  // namespace velko::bunnyhop
