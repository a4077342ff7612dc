#pragma once

#include <cmath>

#include "activity/thinking/darud/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::darud {

/// Where a fruit of `type` let go at `x` first comes to rest on what lies in the box, and on whom.
struct Landing {
    double y = 0;
    const Fruit* on = nullptr;
};

inline Landing landingOf(const Game& game, int type, double x) {
    const double radius = Fruit::RADII.at(type - 1);
    Landing landing{stageRect().height - Game::WALL_THICKNESS - radius};
    for (const auto& fruit : game.fruits()) {
        const double reach = fruit->radius() + radius;
        const double dx = std::abs(fruit->x() - x);
        if (dx >= reach) continue;
        const double y = fruit->y() - std::sqrt(reach * reach - dx * dx);
        if (y < landing.y) landing = {y, fruit.get()};
    }
    return landing;
}

/// The best place to let the hanging fruit go: onto a fruit of its kind if one lies open, else as low as it
/// can fall, and where it does not bury a smaller fruit.
inline double bestDrop(const Game& game) {
    const Fruit& hanging = *game.hanging();
    const auto [low, high] = game.aimLimits();
    double best = hanging.x();
    double bestWorth = -1e9;
    for (double x = low; x <= high; x += 8) {
        const Landing landing = landingOf(game, hanging.type(), x);
        const double radius = hanging.radius();
        double worth = landing.y;
        if (landing.on && landing.on->type() == hanging.type())
            worth += 10'000;
        else if (landing.on && landing.on->type() < hanging.type())
            worth -= 400;
        // One of its kind close by, where it comes to rest, may well roll into it.
        for (const auto& fruit : game.fruits()) {
            const double reach = (fruit->radius() + radius) * 1.1;
            const double apart = std::hypot(fruit->x() - x, fruit->y() - landing.y);
            if (fruit.get() != landing.on && fruit->type() == hanging.type() && apart < reach) worth += 2'000;
            // Beside the next larger kind, it is on its way to join it.
            else if (fruit->type() == hanging.type() + 1 && apart < reach)
                worth += 300;
        }
        // Small fruits gather on the left, where they meet one another soonest.
        worth -= x * 0.05 * hanging.type();
        if (worth > bestWorth) {
            bestWorth = worth;
            best = x;
        }
    }
    return best;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// Slides the hanging fruit to `x` and lets it go.
    void drop(const Game& game, double x) {
        const Point from = game.hanging()->position();
        driver.down(game.toStage(from));
        driver.move(game.toStage({(from.x + x) / 2, from.y}));
        driver.move(game.toStage({x, from.y}));
        driver.up();
    }

    Seconds cardMoment() const override { return 45s; }

private:
    void turn(Game& game) override {
        if (!game.hanging() || !game.canAim()) return driver.wait(0.1s);
        drop(game, bestDrop(game));
        driver.wait(0.2s);
    }
};

}  // namespace velko::darud
