#pragma once

#include "Course.h"
#include "engine/physics/World.h"

namespace velko::ruvavuru {

/// One hole being played: the ball on its course, in the course's space.
class Hole {
public:
    enum class Ball {
        moving,
        slow,  ///< enough for the next stroke
        outOfBounds,
        inPond,
        holed,
    };

    explicit Hole(Course course);

    /// Sends the ball off along `aim`, the way from the ball to the finger.
    void strike(Point aim);
    /// Advances by one frame.
    Ball step();
    /// Puts the ball back on the tee. The strokes stay counted.
    void resetBall();

    int strokes() const { return _strokes; }
    physics::Body& ball() const { return *_ball; }

private:
    bool isHoled();
    bool isIn(const std::vector<Rect>& areas) const;

    Course _course;
    physics::World _world;
    physics::BodyPtr _ball;
    int _strokes = 0;
    /// Counts from the ball's first entry, and runs on if it jumps out again.
    int _framesSinceCup = 0;
};

}  // namespace velko::ruvavuru
