#pragma once

#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "engine/display/Image.h"

namespace velko::findingnemo {

/// A formation, row by row from the top: 'X' is the target, 'o' another fish and '.' open water.
using Pattern = std::vector<std::string_view>;

/// A school of one species, centred on its position. The target faces one way and all the others another,
/// which may by chance be the same.
class Flock : public Node {
public:
    /// The fish must be drawn facing right.
    Flock(const Pattern& pattern, const Texture& fish);

    /// The way the target faces.
    Direction direction() const { return _direction; }

private:
    Direction _direction = rng().pick(DIRECTIONS);
};

}  // namespace velko::findingnemo
