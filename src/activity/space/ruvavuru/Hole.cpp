/*
 * Simulates one hole. The constructor builds the fixed ground and the ball from the course,
 * strike() sets the ball's velocity, and each step() moves the world by a frame and then sorts out
 * the ball's state. The tests run from leaving the course through the cup and the ponds to the
 * speed, and the first that fits decides.
 */
#include "Hole.h"

#include <algorithm>

#include "engine/Time.h"

namespace velko::ruvavuru {
namespace {

constexpr double GRAVITY_Y = 600;
constexpr double ELASTICITY = 0.5;
constexpr double FRICTION = 3;
constexpr physics::Material TURF{.elasticity = ELASTICITY, .friction = FRICTION, .rollingFriction = FRICTION};
constexpr double BALL_RADIUS = 16;
/// Units a second for each unit of aim.
constexpr double STROKE_SPEED = 2;
constexpr double MIN_SPEED = 5;
/// What a frame in a bush leaves of the ball's speed.
constexpr double BUSH_DAMPING = 0.2;
/// Five ball widths beyond either edge.
constexpr double OUT_OF_BOUNDS = 10 * BALL_RADIUS;
/// From the cup cell's corner.
constexpr Rect HOLE_IN{8, 0, 48, 48};
constexpr int FRAMES_TO_HOLE = FRAME_RATE;

}  // namespace

Hole::Hole(Course course) : _course(std::move(course)), _world({.gravity = {0, GRAVITY_Y}}) {
    _world.add(physics::BodyKind::fixed)->addOutline(_course.ground(), TURF);
    _ball = _world.add(physics::BodyKind::dynamic);
    _ball->addCircle(BALL_RADIUS, TURF).setMass(1);
    resetBall();
}

void Hole::strike(Point aim) {
    ++_strokes;
    _ball->setVelocity(aim * STROKE_SPEED);
}

Hole::Ball Hole::step() {
    _world.step();
    const double x = _ball->position().x;
    if (x < -OUT_OF_BOUNDS || x > Course::WIDTH + OUT_OF_BOUNDS) return Ball::outOfBounds;
    if (isHoled()) return Ball::holed;
    if (isIn(_course.ponds)) return Ball::inPond;

    // Taken before the bush brakes the ball: at 20 across it goes on at 4, but still counts as
    // moving in this frame.
    const Point velocity = _ball->velocity();
    if (isIn(_course.bushes)) {
        _ball->setVelocity(velocity * BUSH_DAMPING);
        _ball->setAngularVelocity(_ball->angularVelocity() * BUSH_DAMPING);
    }
    return std::abs(velocity.x) < MIN_SPEED && std::abs(velocity.y) < MIN_SPEED ? Ball::slow : Ball::moving;
}

void Hole::resetBall() {
    _ball->setPosition(Course::cornerOf(_course.teebox) + Point{Course::TILE_WIDTH / 2, -BALL_RADIUS});
    _ball->setVelocity({});
    _ball->setAngularVelocity(0);
}

bool Hole::isHoled() {
    // It is the ball's centre that counts: on the cup's floor, 56 down, it lies at 40, inside
    // HOLE_IN.
    const bool inCup = HOLE_IN.contains(_ball->position() - Course::cornerOf(_course.holecup));
    // A ball that hops out and drops back in more than a second after its first entry is holed at
    // once.
    if (inCup || _framesSinceCup > 0) ++_framesSinceCup;
    return inCup && _framesSinceCup > FRAMES_TO_HOLE;
}

bool Hole::isIn(const std::vector<Rect>& areas) const {
    return std::ranges::any_of(areas, [this](const Rect& area) { return area.contains(_ball->position()); });
}

}  // namespace velko::ruvavuru
