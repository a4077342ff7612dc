/*
 * Computes the flight of a ball and the leaps of the fish, without drawing. Both keep a next
 * position, worked out by update() and taken over by move(). stepBall() is one frame of a ball
 * against given fish tips and targets, and Sea::follow() repeats it with a copy of the fish to
 * foretell where a shot ends. The forecast holds only as long as the field runs the same steps in
 * the same order.
 */
#include "Flight.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace velko::vavezovedovo {
namespace {

constexpr double BASE_SPEED = 10;
constexpr double SPEED_PER_LEVEL = 2;
constexpr double MAX_SPEED = 16;
/// No ball stays up this long: it would have fallen into the sea.
constexpr int LONGEST_FLIGHT = 60 * FRAME_RATE;

}  // namespace

double launchSpeed(int level) {
    return std::min(BASE_SPEED + SPEED_PER_LEVEL * level, MAX_SPEED);
}

Point muzzleOf(double angle, double fieldHeight) {
    const Point pivot{CANNON_FROM_BOTTOM_LEFT.x, fieldHeight + CANNON_FROM_BOTTOM_LEFT.y + BARREL_OFFSET_Y};
    return pivot +
           Point{std::trunc(MUZZLE_REACH * std::cos(angle)), std::trunc(MUZZLE_REACH * std::sin(angle))};
}

CannonBall CannonBall::fired(double angle, double speed, double fieldHeight) {
    const Point muzzle = muzzleOf(angle, fieldHeight);
    return {
        .at = muzzle, .next = muzzle, .speedX = speed * std::cos(angle), .speedY = -speed * std::sin(angle)};
}

void CannonBall::update() {
    rotation += SPIN;
    next.x += speedX;
    // The speed counts upwards and y downwards. Gravity acts after the step, so a ball with a
    // speedY of 6 rises by 6 now and by 5.87 in the next frame.
    next.y -= speedY;
    speedY -= GRAVITY;
    hitCounter = std::max(0, hitCounter - 1);
}

double CannonBall::reach(double side) const {
    return side * (std::abs(std::cos(rotation)) + std::abs(std::sin(rotation)));
}

void Leap::init(double half, double fieldHeight) {
    halfPeriod = half;
    // The speed that gravity uses up in one half-period: 1 second gives -156, and a leap about 78
    // high.
    startSpeed = -std::round(GRAVITY * half);
    speedY = startSpeed;
    elapsed = 0;
    y = fieldHeight;
    nextY = y;
    rotation = PI / 2;
}

void Leap::update(double seconds) {
    speedY += GRAVITY * seconds;
    nextY = y + speedY * seconds;
    elapsed += seconds;
}

void Leap::move(double fieldHeight) {
    y = nextY;
    if (elapsed < halfPeriod) {
        rotation = -PI / 2;
    } else if (elapsed < 2 * halfPeriod) {
        rotation = PI / 2;
    } else {
        // What overshot in time and height is dropped, so each leap starts alike from the field's
        // bottom edge.
        elapsed = 0;
        speedY = startSpeed;
        y = fieldHeight;
        nextY = y;
    }
}

Flight stepBall(CannonBall& ball, double ballSide, const std::vector<Point>& fishTips,
                const std::vector<Point>& targets, Size field) {
    ball.move();
    const double reach = ball.reach(ballSide);
    if (ball.hitCounter == 0) {
        const auto knock =
            std::ranges::find_if(fishTips, [&](Point tip) { return distance(ball.at, tip) < reach; });
        if (knock != fishTips.end()) {
            ball.speedX = -ball.speedX;
            // update() below takes this to 9 in the same frame, so fish count again in the tenth
            // frame after the knock.
            ball.hitCounter = CannonBall::KNOCK_FRAMES;
        }
    }
    Flight flight;
    const auto reached =
        std::ranges::find_if(targets, [&](Point middle) { return distance(ball.at, middle) < reach; });
    // An animal comes before a loss: a ball that touches one below the wave line is still a
    // rescue.
    if (reached != targets.end()) {
        flight = {Flight::Outcome::rescue, static_cast<int>(reached - targets.begin())};
    } else if (ball.at.y > field.height - WAVE_HEIGHT || ball.at.x < -reach ||
               ball.at.x > field.width + reach) {
        flight.outcome = Flight::Outcome::lost;
    }
    ball.update();
    return flight;
}

void Sea::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (Fish& fish : fishes) {
            fish.leap.update(FRAME_TIME.count());
            fish.leap.move(field.height);
        }
    }
}

Flight Sea::follow(CannonBall ball) const {
    Sea sea = *this;
    std::vector<Point> tips(fishes.size());
    for (int frame = 0; frame < LONGEST_FLIGHT; ++frame) {
        sea.wait(1);
        std::ranges::transform(sea.fishes, tips.begin(), [](const Fish& fish) {
            return Point{fish.x, fish.leap.y - fish.tipRise};
        });
        const Flight flight = stepBall(ball, ballSide, tips, targets, field);
        if (flight.outcome != Flight::Outcome::flying) return flight;
    }
    return {Flight::Outcome::lost};
}

}  // namespace velko::vavezovedovo
