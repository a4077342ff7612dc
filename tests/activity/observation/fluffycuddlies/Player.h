#pragma once

#include <algorithm>

#include "activity/observation/fluffycuddlies/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::fluffycuddlies {

/// The points that a finger visits to join fruits of one kind, on the stage.
struct Route {
    int kind = 0;
    std::vector<Point> points;
};

/// From a fruit, always on to the first neighbour that the finger can reach.
inline Route routeFrom(const Ptr<Fruit>& first, const PlayGround& pile) {
    if (!stageRect().contains(first->position()) || pile.getFruitUnderLocation(first->position()) != first)
        return {};
    Route route{first->type(), {first->position()}};
    Fruits joined{first};
    while (true) {
        const Fruit& last = *joined.back();
        const auto onto = [&](const Ptr<Fruit>& fruit) {
            return last.position() +
                   (fruit->position() - last.position()).normalized() * (1.9 * Fruit::RADIUS);
        };
        const auto next = std::ranges::find_if(pile.fruits(), [&](const Ptr<Fruit>& fruit) {
            return fruit->type() == route.kind &&
                   distance(fruit->position(), last.position()) < 3 * Fruit::RADIUS &&
                   std::ranges::count(joined, fruit) == 0 && stageRect().contains(onto(fruit)) &&
                   pile.getFruitUnderLocation(onto(fruit)) == fruit;
        });
        if (next == pile.fruits().end()) {
            // The tutorial's cabin is shrunk below its band.
            for (Point& point : route.points) point = pile.toStage(point);
            return route;
        }
        route.points.push_back(onto(*next));
        joined.push_back(*next);
    }
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    void draw(const Route& route) {
        driver.down(route.points.front());
        for (const Point point : route.points) driver.move(point);
        driver.up();
    }

    Seconds cardMoment() const override { return 26s; }

private:
    void turn(Game& game) override {
        // A good player's minutes never run out, so this one leaves off at the full score.
        if (!game.isInstruction() && runningActivity().score() >= runningActivity().fullscore()) return;
        driver.wait(1s);

        Route best;
        for (const auto& fruit : game.playGround().fruits()) {
            const Route route = routeFrom(fruit, game.playGround());
            if (worth(route, game.order()) > worth(best, game.order())) best = route;
        }
        if (!best.points.empty()) draw(best);
    }

    static int worth(const Route& route, const Order& order) {
        const int length = std::ssize(route.points);
        if (length < Game::MIN_CONNECTION) return 0;
        const auto goal = order.goalOf(route.kind);
        const bool wanted = goal && order.goals()[*goal].gained < order.goals()[*goal].needed;
        return wanted ? 10 * length : length;
    }
};

}  // namespace velko::fluffycuddlies
