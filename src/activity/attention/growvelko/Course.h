#pragma once

#include "engine/Random.h"

namespace velko::growvelko {

/// The length of the cycle in which levels grow harder.
inline constexpr int LEVELS_DIFFICULTY = 5;
/// The height of a pillar's rounded end.
inline constexpr int CAP_HEIGHT = 24;

/// The free stretch between a pair of pillars, as heights on the screen.
struct Opening {
    int top;
    int bottom;
};

/// What a level sets: how fast the saucer rises, and the openings that it meets.
class Course {
public:
    Course(int level, int screenHeight, Random& random);

    /// From 0.
    int difficulty() const { return _difficulty; }
    /// Units a frame.
    int velocity() const;
    /// There are nine, all equally wide, which come round in a shuffled order.
    Opening nextOpening() { return _openings.next(); }

private:
    int _difficulty;
    Ring<Opening> _openings;
};

}  // namespace velko::growvelko
