#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "activity/space/vovedidorodare/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vovedidorodare {

/// Slides the bun under the next piece that the recipe wants, and out of the way of any other that is about
/// to come down on it. Each turn is one tap, whose press and release each move the bun a tenth of the way to
/// the finger.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 14s; }

    /// Frames ahead in which a wrong piece's lane is kept clear.
    static constexpr double HORIZON = 14;
    /// Frames ahead in which the bun no longer crosses a wrong piece's lane.
    static constexpr double NEAR = 6;

    using Wants = std::function<bool(const std::string&)>;

    /// Where the bun should be now, to catch what `wants` takes and nothing else.
    static double target(const Game& game, const Wants& wants) {
        const Rect box = game.burgerBox();
        const double x = game.burger().x();
        const double v = game.velocity();
        double desired = x;
        double soonest = std::numeric_limits<double>::max();
        std::vector<double> blocked;
        std::vector<double> near;
        for (const Ptr<Item>& item : game.items()) {
            if (!item->useable) continue;
            const double cy = Game::centerOf(game.pieceBox(*item)).y;
            if (wants(item->type())) {
                if (cy < box.bottom() - v && box.y - cy < soonest) {
                    soonest = box.y - cy;
                    desired = item->x();
                }
            } else if (cy > box.y - HORIZON * v && cy < box.bottom() + v) {
                blocked.push_back(item->x());
                if (cy > box.y - NEAR * v) near.push_back(item->x());
            }
        }
        const double clearance = box.width / 2 + 12;
        // No resting place under a piece that will soon come down, and no way across one that is coming.
        const auto safe = [&](double at) {
            const auto under = [&](double lane) { return std::abs(lane - at) < clearance; };
            const auto across = [&](double lane) { return std::min(x, at) < lane && lane < std::max(x, at); };
            return std::ranges::none_of(blocked, under) && std::ranges::none_of(near, across);
        };
        std::vector<double> choices{desired, Game::MIN_X, Game::MAX_X};
        for (const double lane : blocked) {
            choices.push_back(lane - clearance - 1);
            choices.push_back(lane + clearance + 1);
        }
        double best = x;
        double cost = std::numeric_limits<double>::max();
        for (const double choice : choices) {
            if (choice < Game::MIN_X || choice > Game::MAX_X || !safe(choice)) continue;
            if (const double c = std::abs(choice - desired) * 4 + std::abs(choice - x); c < cost) {
                cost = c;
                best = choice;
            }
        }
        return best;
    }

private:
    void turn(Game& game) override {
        steer(driver, game, [&game](const std::string& type) { return game.recipe().wants(type); });
    }

public:
    /// One tap toward where the bun should be, if it is not there.
    static void steer(Driver& driver, const Game& game, const Wants& wants) {
        if (!game.isPlaying()) return;
        const double x = game.burger().x();
        const double goal = target(game, wants);
        if (std::abs(goal - x) < 1) return;
        // A press and a release at f take the bun to f - 0.81 (f - x).
        const double finger = std::clamp((goal - 0.81 * x) / 0.19, 1.0, stageRect().width - 1);
        driver.tap(game.toStage({finger, scaledHeight() * 0.6}));
    }
};

}  // namespace velko::vovedidorodare
