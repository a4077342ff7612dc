#pragma once

#include <cmath>
#include <cstdlib>
#include <optional>

#include "activity/space/vavezovedovo/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vavezovedovo {

/// A shot as the finger makes it: so many moves down (or up, if negative) on the cannon's right, then a
/// wait of so many frames before the release.
struct Aim {
    int steps = 0;
    int hold = 0;
};

/// Where the finger goes down to aim; moves of one unit each turn the barrel by one step.
inline constexpr Point AIMING_SPOT{640, 420};
inline constexpr int WIDEST_TURN = 90;
inline constexpr int LONGEST_HOLD = 4 * FRAME_RATE;
/// How far the animals' middles may lie from where the player sees them, for a shot to count as sure.
inline constexpr double SURE_MARGIN = 6;

/// Whether a shot rescues somebody, fired once the fish have leapt on for `frames`.
inline bool rescues(const Sea& sea, double angle, double speed, int frames) {
    Sea later = sea;
    later.wait(frames);
    return later.follow(CannonBall::fired(angle, speed, sea.field.height)).outcome == Flight::Outcome::rescue;
}

/// The shot that rescues an animal with the fewest moves and the shortest wait, whatever the fish do a
/// frame sooner or later and wherever the animals stand within a few units: none if none does.
inline std::optional<Aim> findAim(const Sea& sea, double angle, double speed) {
    std::vector<int> sureSteps;
    for (int turn = 0; turn <= 2 * WIDEST_TURN; ++turn) {
        const int steps = turn % 2 == 0 ? turn / 2 : -(turn + 1) / 2;
        const double aimed = angle + AIM_STEP * steps;
        bool sure = true;
        for (const Point shift : {Point{0, 0}, Point{SURE_MARGIN, 0}, Point{-SURE_MARGIN, 0},
                                  Point{0, SURE_MARGIN}, Point{0, -SURE_MARGIN}}) {
            Sea calm = sea;
            calm.fishes.clear();
            for (Point& target : calm.targets) target = target + shift;
            sure = sure && rescues(calm, aimed, speed, 0);
        }
        if (sure) sureSteps.push_back(steps);
    }
    for (int hold = 0; hold <= LONGEST_HOLD; ++hold) {
        for (const int steps : sureSteps) {
            const double aimed = angle + AIM_STEP * steps;
            const int frames = 1 + std::abs(steps) + hold;
            if (sea.fishes.empty() ||
                (rescues(sea, aimed, speed, frames) && rescues(sea, aimed, speed, frames - 1) &&
                 rescues(sea, aimed, speed, frames + 1))) {
                return Aim{steps, hold};
            }
        }
    }
    return std::nullopt;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// Presses, turns the barrel step by step, waits and releases.
    void shoot(const Aim& aim) {
        driver.down(AIMING_SPOT);
        Point finger = AIMING_SPOT;
        for (int step = 0; step < std::abs(aim.steps); ++step) {
            finger.y += aim.steps > 0 ? 1 : -1;
            driver.move(finger);
        }
        for (int frame = 0; frame < aim.hold; ++frame) driver.step();
        driver.up();
    }

    static bool canAim(const Game& game) {
        const PlayGround& field = game.playground();
        return game.isPlaying() && field.takesTouches() && field.animalsLeft() > 0 && !field.ballInFlight() &&
               !field.balloonRising();
    }

    static std::optional<Aim> aimFor(const Game& game) {
        const PlayGround& field = game.playground();
        return findAim(field.sea(), field.cannon().getRotation(), launchSpeed(game.params().level));
    }

    Seconds cardMoment() const override { return 21s; }

private:
    void turn(Game& game) override {
        if (!canAim(game)) return;
        if (const std::optional<Aim> aim = aimFor(game)) {
            shoot(*aim);
            driver.waitUntil([&game] { return !game.playground().ballInFlight() || !game.isPlaying(); });
        } else {
            driver.step();
        }
    }
};

}  // namespace velko::vavezovedovo
