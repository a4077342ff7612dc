#pragma once

#include "engine/Geometry.h"

namespace velko {

/// A plane turned about the vertical line through `center`, as seen from straight in front of that point.
struct Perspective {
    Point center;
    double angle = 0;  ///< radians; a positive one moves the right side away

    /// Whether the plane lies parallel to the screen, so that `flatMatrix` does the same as `project`.
    bool isFlat() const;
    Matrix flatMatrix() const;

    /// Where a point of the plane is seen.
    Point project(Point onPlane) const;
    /// The point of the plane that is seen at a place; one far away if there is none.
    Point unproject(Point seen) const;
};

}  // namespace velko
