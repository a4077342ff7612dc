/*
 * Converts between world and screen with sines and cosines fixed at construction; the two mappings
 * undo each other only for points on the ground.
 */
#include "activity/common/Isometric.h"

#include <charconv>

namespace velko {
namespace {

constexpr double AZIMUTH = radians(45);
const double SIN_ALPHA = std::sin(AZIMUTH);
const double COS_ALPHA = std::cos(AZIMUTH);

std::string shortest(double number) {
    std::array<char, 32> digits{};
    // `to_chars` writes no terminating zero, so the string is built up to the end pointer it
    // returns.
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

}  // namespace

std::string Coordinate::toString() const {
    return "x: " + shortest(x) + ", y: " + shortest(y) + ", z: " + shortest(z);
}

Isometric::Isometric(double declination)
    : _sinTheta(std::sin(radians(declination))), _cosTheta(std::cos(radians(declination))) {}

Point Isometric::mapToScreen(const Coordinate& world) const {
    const double depth = world.z * COS_ALPHA - world.x * SIN_ALPHA;
    return {world.x * COS_ALPHA + world.z * SIN_ALPHA, world.y * _cosTheta - depth * _sinTheta};
}

// Solves the two equations of `mapToScreen` for z and then x, with world y taken as 0. At 30
// degrees the screen point (100, 0) gives x and z of about 70.7 each. The sine of the declination
// is a divisor, so it must not be 0.
Coordinate Isometric::mapToIsoWorld(Point screen) const {
    const double z = (screen.x / COS_ALPHA - screen.y / (SIN_ALPHA * _sinTheta)) *
                     (1 / (COS_ALPHA / SIN_ALPHA + SIN_ALPHA / COS_ALPHA));
    return {.x = (screen.x - z * SIN_ALPHA) / COS_ALPHA, .z = z};
}

}  // namespace velko
