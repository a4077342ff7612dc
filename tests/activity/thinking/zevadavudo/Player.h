#pragma once

#include "activity/thinking/zevadavudo/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zevadavudo {

/// How fast the finger draws, in units a second.
inline constexpr double DRAWING_SPEED = 600;

/// The stand points that a level's kept route for an avatar passes through, from the avatar's own.
inline std::vector<Point> routePoints(const Level& level, int avatar) {
    std::vector<Point> points{standPoint(level.avatars.at(avatar).start)};
    for (const Cell cell : level.routes.at(avatar)) points.push_back(standPoint(cell));
    return points;
}

inline double lengthOf(const std::vector<Point>& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
    return length;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 8s; }

private:
    // Draws the kept route of the first avatar that has no path yet.
    void turn(Game& game) override {
        if (!game.takesPaths()) return;
        const std::vector<Board::Avatar>& avatars = game.board().avatars();
        for (int i = 0; i < std::ssize(avatars); ++i) {
            if (!avatars[i].coords.empty()) continue;
            std::vector<Point> points;
            for (const Point point : routePoints(game.level(), i)) points.push_back(game.toStage(point));
            driver.drag(Seconds{lengthOf(points) / DRAWING_SPEED}, points);
            return;
        }
    }
};

}  // namespace velko::zevadavudo
