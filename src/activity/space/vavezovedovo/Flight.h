#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace velko::vavezovedovo {

/// The grid unit of every placement on the field.
inline constexpr double TILE_SIZE = 80;
/// Where the barrel turns, relative to the bottom left corner of the field.
inline constexpr Point CANNON_FROM_BOTTOM_LEFT{TILE_SIZE + TILE_SIZE / 2, -(TILE_SIZE + TILE_SIZE / 2)};
inline constexpr double BARREL_OFFSET_Y = -95;
/// From the barrel's middle to its muzzle.
inline constexpr double MUZZLE_REACH = 60;
/// The step of one move of the finger, in radians.
inline constexpr double AIM_STEP = 0.02;
/// The height of the sea band at the bottom of the field.
inline constexpr double WAVE_HEIGHT = TILE_SIZE * 1.25;

/// The launch speed of a level, in units a frame.
double launchSpeed(int level);
/// Where a ball leaves a barrel turned by `angle` (radians, clockwise from the right), on a field so high.
Point muzzleOf(double angle, double fieldHeight);

/// A life ball in flight, moved by a fixed step a frame. It is drawn where the step before put it.
struct CannonBall {
    static constexpr double GRAVITY = 0.13;
    static constexpr double SPIN = 0.1;
    /// Frames after a fish's knock during which fish are ignored.
    static constexpr int KNOCK_FRAMES = 10;

    /// Fired from the muzzle of a barrel turned by `angle` at `speed` units a frame.
    static CannonBall fired(double angle, double speed, double fieldHeight);

    Point at;
    Point next;
    double speedX = 0;
    double speedY = 0;  ///< upwards
    double rotation = 0;
    int hitCounter = 0;

    void move() { at = next; }
    void update();
    /// The width of a square picture of side `side` turned as the ball now is: the reach of its hits.
    double reach(double side) const;
};

/// A fish that leaps out of the sea again and again, by elapsed time, as high as its half-period says.
struct Leap {
    static constexpr double GRAVITY = 156;  ///< units a second squared

    void init(double halfPeriod, double fieldHeight);
    void update(double seconds);
    void move(double fieldHeight);

    double y = 0;
    double rotation = 0;
    double halfPeriod = 0;
    double startSpeed = 0;
    double speedY = 0;  ///< downwards
    double nextY = 0;
    double elapsed = 0;
};

/// What a field's frame does to a ball.
struct Flight {
    enum class Outcome { flying, lost, rescue };

    Outcome outcome = Outcome::flying;
    /// Of the animal reached.
    int target = -1;
};

/// One frame of a ball over a field of `size`: it moves, is knocked back by the first fish whose tip it
/// touches, reaches the first animal whose middle it touches, or is lost in the sea or beyond a side.
Flight stepBall(CannonBall& ball, double ballSide, const std::vector<Point>& fishTips,
                const std::vector<Point>& targets, Size field);

/// The fish and animals as a shot meets them, for foreseeing its flight.
struct Sea {
    struct Fish {
        Leap leap;
        double x = 0;
        /// From its centre to the tip that knocks balls back.
        double tipRise = 0;
    };

    std::vector<Fish> fishes;
    std::vector<Point> targets;
    Size field;
    double ballSide = 0;

    /// Lets the fish leap on for `frames` frames.
    void wait(int frames);
    /// Follows a ball to its end, frame by frame as the field does; the fish move first in each frame.
    Flight follow(CannonBall ball) const;
};

}  // namespace velko::vavezovedovo
