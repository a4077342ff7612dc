#pragma once

#include "Numbered.h"

namespace velko::galaxypals {

/// A pal's ship. Its position is the middle of its bottom edge, and its bounds are its hit box.
class SpaceShip : public Numbered {
public:
    /// The colours count from 0 to 9.
    SpaceShip(int value, int colorNum);
};

}  // namespace velko::galaxypals
