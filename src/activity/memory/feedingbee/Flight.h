#pragma once

#include "engine/Geometry.h"
#include "engine/Random.h"

namespace velko::feedingbee {

/// Where a bee is in its flight, and which way it faces (radians, clockwise from the right).
struct Pose {
    Point at;
    double rotation = 0;
};

/// The path of one bee, frame by frame: legs between random points of the four quarters of the screen, which
/// it visits in a shuffled order over and over, swaying sideways on a sine. Before every leg but the first it
/// turns on the spot. The first leg starts out of sight, above or below the screen.
class Flight {
public:
    static constexpr int MIN_FRAMES = 120;
    static constexpr int FRAME_VARIANCE = 60;
    static constexpr double MIN_PERIOD = 2 * PI;
    static constexpr double PERIOD_VARIANCE = 2 * PI;
    static constexpr int MIN_AMPLITUDE = 50;
    static constexpr int AMPLITUDE_VARIANCE = 10;
    static constexpr int ROTATION_STEP = 30;
    /// Points are drawn over this much of either half of the width, so none lies right of 1040.
    static constexpr double SPAN = 400;
    /// How far outside the screen the first leg starts.
    static constexpr double MARGIN = 100;
    /// How far inside the screen's left, right and bottom edges, and below the dashboard, every leg ends: so
    /// far that a bee swaying off its way keeps the whole of itself where it can be seen and touched.
    static constexpr double CLEARANCE = 120;

    /// For a screen `height` units high; sets up the first leg.
    Flight(Random& random, int height);

    /// One frame further.
    void step();
    const Pose& pose() const { return _pose; }
    bool isTurning() const { return _isRotating; }
    Point start() const { return _start; }
    Point end() const { return _end; }

private:
    /// Quarters count 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
    int nextQuadrant();
    double randomX(int quadrant);
    void setUpLeg(bool first);

    Random& _random;
    int _height;
    Ring<int> _quadrants;
    Pose _pose;
    Point _start;
    Point _end;
    int _counter = 0;
    int _noFrames = MIN_FRAMES;
    double _speed = 0;         ///< units a frame along the leg
    double _angularSpeed = 0;  ///< sway phase a frame
    double _amplitude = 0;
    double _cos = 1;
    double _sin = 0;
    bool _isRotating = false;
    double _unitRotation = 0;
};

}  // namespace velko::feedingbee
