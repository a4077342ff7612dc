/*
 * Holds the physical side of a level: fixed sand and goal frame, a ball, and a crab if the layout
 * has one. The constructor moves the layout's points down by groundY and adds the bodies; after
 * that the caller kicks the ball, moves the crab and steps the world until settleBall() finds the
 * ball at rest.
 */
#include "Beach.h"

#include <cmath>

#include "engine/Time.h"

namespace velko::rizidizador {
namespace {

constexpr physics::Material SAND{.elasticity = 0.25, .friction = 10, .rollingFriction = 10};
constexpr double FRICTION = 10;
constexpr physics::Material LEATHER{.elasticity = 0.75, .friction = FRICTION, .rollingFriction = FRICTION};
constexpr double BALL_MASS = 1;

/// From the goal picture's corner, on the side of its mouth.
constexpr Rect GOAL_AREA_LEFT{10, 20, 40, 170};
constexpr Rect GOAL_AREA_RIGHT{70, 20, 40, 170};

// True from -0.5 up to just under 0.5.
bool roundsToNothing(double speed) {
    return std::floor(speed + 0.5) == 0;
}

}  // namespace

// Three bars, about one unit thick, outline the top, the back and the sloping bottom, and leave
// the mouth open for the ball.
std::vector<std::vector<Point>> Beach::goalFrame(bool opensLeft) {
    if (opensLeft) {
        return {{{0, 0}, {80, 10}, {79, 11}, {0, 1}},
                {{79, 11}, {80, 10}, {120, 200}, {119, 200}},
                {{0, 119}, {119, 200}, {120, 200}, {0, 120}}};
    }
    // The lower bar runs the same way as in the other goal, from the back down to the front.
    return {{{40, 10}, {120, 0}, {120, 1}, {41, 11}},
            {{40, 10}, {41, 11}, {1, 200}, {0, 200}},
            {{1, 119}, {120, 199}, {120, 200}, {1, 120}}};
}

Beach::Beach(const Layout& layout, double groundY, Size crabSize)
    : _world({.gravity = {0, GRAVITY_Y}}), _crabSize(crabSize) {
    const Point shift{0, groundY};
    physics::Body& sand = *_world.add(physics::BodyKind::fixed, shift);
    for (const auto& outline : layout.ground) sand.addPolygon(outline, SAND);

    const Point goal = layout.goal + shift;
    physics::Body& frame = *_world.add(physics::BodyKind::fixed, goal);
    for (const auto& bar : goalFrame(layout.opensLeft())) frame.addPolygon(bar);
    _goalArea = (layout.opensLeft() ? GOAL_AREA_LEFT : GOAL_AREA_RIGHT).translated(goal);

    if (layout.jumpcrab) {
        _crab = _world.add(physics::BodyKind::kinematic);
        _crab->addBox({{}, crabSize});
        // The box hangs from its top left corner, while the layout gives the middle of the feet. A
        // crab 60 by 40 with its feet at (300, 500) has its corner at (270, 460).
        _crab->setPosition(layout.jumpcrab->base + shift - Point{crabSize.width / 2, crabSize.height});
    }
    _ball = _world.add(physics::BodyKind::dynamic, layout.ball + shift);
    _ball->addCircle(BALL_RADIUS, LEATHER).setMass(BALL_MASS);
}

void Beach::kick(Point velocity) {
    _ball->setVelocity(velocity);
}

void Beach::step() {
    _world.step();
}

void Beach::moveCrab(Point feet, bool stepped) {
    if (!_crab) return;
    const Point corner = feet - Point{_crabSize.width / 2, _crabSize.height};
    // The velocity is the one that covers the gap in a single frame, so the crab meets the ball as
    // a moving body instead of jumping into it.
    if (stepped) return _crab->setVelocity((corner - _crab->position()) * FRAME_RATE);
    _crab->setPosition(corner);
    // Without this the crab would drift on with the velocity of its last step.
    _crab->setVelocity({});
}

void Beach::clear() {
    _world.clear();
}

bool Beach::settleBall() {
    const Point velocity = _ball->velocity();
    // Both axes must be slow: at the top of an arc only the vertical speed vanishes.
    if (!roundsToNothing(velocity.x) || !roundsToNothing(velocity.y)) return false;
    _ball->setVelocity({});
    return true;
}

}  // namespace velko::rizidizador
