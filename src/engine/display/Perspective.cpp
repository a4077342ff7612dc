/*
 * Maps points between a turned plane and the picture seen of it; `unproject` undoes `project`
 * except where the depth is held at its limit or the plane is seen edge-on.
 */
#include "engine/display/Perspective.h"

#include <algorithm>

namespace velko {
namespace {

/// From the eye to the plane's centre, in design units.
constexpr double EYE_DISTANCE = 1200;
/// Nothing is shown nearer to the eye than this.
constexpr double MIN_DEPTH = 100;
constexpr double NEGLIGIBLE = 1e-6;
constexpr Point FAR_AWAY{1e9, 1e9};

}  // namespace

bool Perspective::isFlat() const {
    // A half turn counts as flat too: its cosine of -1 makes `flatMatrix` mirror the plane.
    return angle == 0 || std::abs(std::sin(angle)) < NEGLIGIBLE;
}

Matrix Perspective::flatMatrix() const {
    return Matrix::translation(center) * Matrix::scaling(std::cos(angle), 1) * Matrix::translation(-center);
}

Point Perspective::project(Point onPlane) const {
    const Point offset = onPlane - center;
    const double depth = std::max(EYE_DISTANCE + offset.x * std::sin(angle), MIN_DEPTH);
    return center + Point{offset.x * std::cos(angle), offset.y} * (EYE_DISTANCE / depth);
}

Point Perspective::unproject(Point seen) const {
    const Point offset = seen - center;
    // This is `project` solved for x. With sine 0.6 and cosine 0.8, x = 500 has depth 1500 and is
    // seen at 320; back again, the divisor is 768 and 320 * 1200 / 768 = 500.
    const double divisor = EYE_DISTANCE * std::cos(angle) - offset.x * std::sin(angle);
    if (std::abs(divisor) < NEGLIGIBLE) return FAR_AWAY;
    const double x = offset.x * EYE_DISTANCE / divisor;
    const double depth = EYE_DISTANCE + x * std::sin(angle);
    return depth < MIN_DEPTH ? FAR_AWAY : center + Point{x, offset.y * depth / EYE_DISTANCE};
}

}  // namespace velko
