#pragma once

#include <string>

#include "engine/Geometry.h"

namespace velko {

/// A point of an isometric world. The ground is y = 0; on the screen x runs down to the right, z up to the
/// right, and y straight down.
struct Coordinate {
    double x = 0;
    double y = 0;
    double z = 0;

    /// As "x: 1.5, y: 0, z: -2".
    std::string toString() const;
};

/// Projects a world that is turned by 45 degrees and seen from above at an angle.
class Isometric {
public:
    /// Degrees; at 30 a square on the ground shows twice as wide as high.
    explicit Isometric(double declination = 30);

    Point mapToScreen(const Coordinate& world) const;

    /// The point of the ground that shows at a place on the screen.
    Coordinate mapToIsoWorld(Point screen) const;

    /// The edge of a ground square that shows this wide. It also turns a speed on the screen into the
    /// world's.
    double worldLength(double screenWidth) const { return mapToIsoWorld({screenWidth, 0}).x; }

private:
    double _sinTheta;
    double _cosTheta;
};

}  // namespace velko
