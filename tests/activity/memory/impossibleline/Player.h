#pragma once

#include "activity/memory/impossibleline/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::impossibleline {

/// Where the finger goes for a line through these points, for a finger that comes down on the start.
inline std::vector<Point> fingerWay(const Game& game, const std::vector<Point>& line) {
    std::vector<Point> way;
    const Point start = game.field().start();
    for (const Point point : line) way.push_back(start + (point - start) * (1 / Game::MAGNIFICATION));
    return way;
}

/// Draws the line, with the finger at an even, unhurried speed so that its steps keep close to the line.
inline void drawLine(Driver& driver, const Game& game, const std::vector<Point>& line) {
    std::vector<Point> way = fingerWay(game, line);
    double length = 0;
    for (std::size_t i = 1; i < way.size(); ++i)
        length += std::hypot(way[i].x - way[i - 1].x, way[i].y - way[i - 1].y);
    way.push_back(way.back());
    driver.drag(Seconds(0.1 + length / 500), way);
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 3s; }

private:
    void turn(Game& game) override {
        if (!game.takesTouches() || !game.startSymbol().visible() || !game.line().empty()) return;
        const std::optional<std::vector<Point>> route = game.field().route();
        if (!route) return;
        drawLine(driver, game, *route);
    }
};

}  // namespace velko::impossibleline
