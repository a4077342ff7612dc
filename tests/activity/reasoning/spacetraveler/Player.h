#pragma once

#include <cmath>
#include <limits>

#include "activity/reasoning/spacetraveler/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::spacetraveler {

/// Watches the rings turn and launches when the whole flight would pass between the comets. Once the play has
/// earned enough, it launches into them, since only three collisions end it.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

    /// Planets to reach before it lets the play end.
    static constexpr int ENOUGH_LEVELS = 31;

    /// How far the ship's nose passes outside the nearest comet's box, at worst, in a flight that starts
    /// `lead` frames from now and is tested `late` frames late; negative where it would go through one.
    static double clearance(const Game& game, int lead, int late) {
        const Planet& planet = game.targetPlanet();
        const double heading = game.launchHeading();
        const Point step = game.launchStep();
        const double scale = std::hypot(planet.toStage({1, 0}).x - planet.toStage({}).x,
                                        planet.toStage({1, 0}).y - planet.toStage({}).y);
        double least = std::numeric_limits<double>::infinity();
        for (int k = 0; k <= Game::SPEED; ++k) {
            const Point nose = game.nosePoint(game.spaceship().position() + step * k, heading);
            const int frames = lead + k + 1 + late;
            for (const Ptr<Comet>& comet : planet.comets()) {
                const Node& ring = *comet->parent();
                int index = 0;
                while (&planet.ring(index) != &ring) ++index;
                const double angle = ring.rotation() + planet.ringTurn(index) * frames;
                const Point at = comet->position();
                const Point centre = planet.toStage({at.x * std::cos(angle) - at.y * std::sin(angle),
                                                     at.x * std::sin(angle) + at.y * std::cos(angle)});
                const double half = comet->texture().size().width / 2 * scale *
                                    (std::abs(std::cos(angle)) + std::abs(std::sin(angle)));
                least = std::min(least,
                                 std::max(std::abs(nose.x - centre.x), std::abs(nose.y - centre.y)) - half);
            }
        }
        return least;
    }

    /// The frames by which the test may run earlier or later than the model has it.
    static constexpr int EARLY = 3;
    static constexpr int LATE = 2;

    /// Whether a flight that starts `lead` frames from now meets no comet, with room to spare for the frame
    /// or two by which the test may run early or late.
    static bool flightIsClear(const Game& game, int lead) {
        constexpr double ROOM = 4;
        for (int late = -EARLY; late <= LATE; ++late) {
            if (clearance(game, lead, late) < ROOM) return false;
        }
        return true;
    }

    /// Whether it goes well into a comet, however late it is tested.
    static bool flightHits(const Game& game, int lead) {
        constexpr double DEPTH = 6;
        for (int late = -EARLY; late <= LATE; ++late) {
            if (clearance(game, lead, late) > -DEPTH) return false;
        }
        return true;
    }

private:
    void turn(Game& game) override {
        if (game.status() != Game::Status::stationary) return;
        const bool enough = !game.isInstruction() && runningActivity().level() > ENOUGH_LEVELS;
        // A tap takes two frames: the ship leaves as the finger lifts.
        if (!(enough ? flightHits(game, 2) : flightIsClear(game, 2))) return;
        driver.tap(game.toStage({Game::TARGET_X, scaledHeight() - 40.0}));
    }
};

}  // namespace velko::spacetraveler
