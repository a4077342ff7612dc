#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Random.h"
#include "engine/assets/Json.h"

namespace velko::zavidarid {

/// The water lives in a world of its own units, each this many design units long.
inline constexpr int CANVAS_SCALE = 2;
/// In world units, like all lengths below.
inline constexpr int CANVAS_WIDTH = 640;

/// Where the faucet or the cup may stand, both ends included.
struct Span {
    int left = 0;
    int right = 0;

    int pick(Random& random) const;
};

/// A plank that does not move.
struct Block {
    enum class Beside { nothing, cup, reservoir };

    Beside beside = Beside::nothing;
    /// Of one that stands beside nothing.
    Point center;
    /// Of one that stands beside something: left or right.
    Direction side = Direction::left;
    double angle = 0;
};

/// An obstacle that hangs still until the faucet opens, and then falls with the water.
struct Kinetic {
    enum class Kind { ball, rect };

    Kind kind = Kind::ball;
    Rect box;
};

struct Level {
    /// Throws a `DataError` at what does not fit.
    static Level parse(const Json& json, int worldHeight);

    Span faucet;
    Span cup;
    std::vector<Block> blocks;
    /// They stop a stroke, but neither water nor obstacles.
    std::vector<Rect> impassibles;
    std::vector<std::vector<Point>> polygons;
    std::vector<Kinetic> kinetics;
};

}  // namespace velko::zavidarid
