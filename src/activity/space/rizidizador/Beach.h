#pragma once

#include "Layout.h"
#include "engine/physics/World.h"

namespace velko::rizidizador {

/// The solid part of one beach: sand, the goal's frame, the crab and the ball, in the Game's space. The Game
/// steps it, moves the crab and reads where the ball is.
class Beach {
public:
    static constexpr double BALL_RADIUS = 40;
    /// Units a second squared.
    static constexpr double GRAVITY_Y = 600;

    /// `groundY` is where the layout's y of 0 lies; `crabSize` is that of the crab's picture.
    Beach(const Layout& layout, double groundY, Size crabSize);

    /// Sends the ball off at that velocity, in units a second.
    void kick(Point velocity);
    /// Advances by one frame.
    void step();
    /// Sends the crab toward its picture's feet, at `feet`, so that it is there after the next step; or,
    /// while the beach is not stepped, puts it there at once.
    void moveCrab(Point feet, bool stepped);
    /// Takes all bodies out.
    void clear();

    physics::Body& ball() const { return *_ball; }
    bool hasCrab() const { return _crab != nullptr; }
    /// Where the ball's centre counts as in.
    const Rect& goalArea() const { return _goalArea; }
    /// Whether the ball's speed rounds to nothing either way; it then stops dead.
    bool settleBall();

    /// Where the goal's solid bars lie in its picture, for either way it may face.
    static std::vector<std::vector<Point>> goalFrame(bool opensLeft);

private:
    physics::World _world;
    physics::BodyPtr _ball;
    physics::BodyPtr _crab;
    Size _crabSize;
    Rect _goalArea;
};

}  // namespace velko::rizidizador
