#pragma once

#include <algorithm>
#include <vector>

#include "activity/reasoning/routedigger/Game.h"

namespace velko::routedigger {

/// A tunnel for one ball, dug in one stroke. Its points are in design units; a negative y counts up from the
/// bottom edge, for the parts that lead to holes, which stand on it.
struct Tunnel {
    int ball = 0;
    std::vector<Point> points;
};

/// The tunnels that win each level, in the order in which they are dug: each once the ball before is home.
inline const std::vector<std::vector<Tunnel>>& winningTunnels() {
    static const std::vector<std::vector<Tunnel>> tunnels{
        {{0, {{352, 130}, {496, -250}}}},
        {{0, {{608, 130}, {840, 220}, {840, 330}, {368, -200}}}},
        {{0, {{352, 130}, {624, -200}}}, {1, {{736, 130}, {944, -200}}}},
        {{0, {{224, 130}, {496, -200}}}, {1, {{608, 130}, {752, -200}}}, {2, {{928, 130}, {1072, -200}}}},
        {{0, {{416, 110}, {640, 165}, {640, 520}, {1008, -130}}}},
        {{0, {{352, 130}, {80, 220}, {80, 330}, {240, -200}}},
         {1, {{800, 130}, {1180, 220}, {1180, 330}, {1008, -200}}}},
        {{0, {{288, 130}, {496, -330}}},
         {1, {{608, 130}, {600, -230}, {560, -190}, {200, -112}}},
         {2, {{928, 130}, {1072, -260}}}},
        {{2, {{224, 130}, {1088, -124}, {1136, -116}}},
         {1, {{544, 130}, {1088, -252}, {1136, -240}}},
         {0, {{864, 130}, {1136, -370}}}},
        {{2, {{736, 130}, {736, 300}, {520, 345}, {500, 440}, {368, -112}}},
         {0, {{480, 130}, {520, 190}, {560, 210}, {660, 222}, {660, 440}, {760, 470}, {880, -112}}},
         {1, {{608, 130}, {620, -230}}}},
        {{0, {{288, 110}, {480, 170}, {480, 300}, {176, -112}}},
         {1, {{608, 130}, {640, 262}, {940, 330}, {950, 440}, {752, -112}}},
         {2, {{928, 110}, {1200, 160}, {1200, 300}, {1136, -112}}}},
    };
    return tunnels;
}

/// The points of a tunnel on a screen `height` high, close enough for the finger to dig it without a gap, and
/// on through the soil that covers the ball's hole.
inline std::vector<Point> digPath(const Level& level, const Tunnel& tunnel, double height, Size holeSize) {
    constexpr double STRIDE = 12;
    std::vector<Point> corners;
    for (const Point p : tunnel.points) corners.push_back({p.x, p.y < 0 ? height + p.y : p.y});
    const Point hole = level.holeCorner(tunnel.ball, holeSize, height);
    const double middle = hole.x + holeSize.width / 2;
    for (const Point p : {Point{middle, hole.y - 40}, Point{middle, hole.y + 12},
                          Point{middle - 18, hole.y + 18}, Point{middle + 18, hole.y + 18}}) {
        corners.push_back(p);
    }
    std::vector<Point> path{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Point from = corners[i - 1];
        const Point to = corners[i];
        const int steps = std::max(1, static_cast<int>(std::ceil(distance(from, to) / STRIDE)));
        for (int s = 1; s <= steps; ++s) path.push_back(from + (to - from) * (double(s) / steps));
    }
    // The finger comes down on the tunnel clear of the ball's picture, which would take the touch, and digs
    // back to the start before it goes on.
    const Point resting{level.ballStart(tunnel.ball).x, SOIL_TOP - BALL_RADIUS};
    const auto clear =
        std::ranges::find_if(path, [&](Point p) { return distance(p, resting) > 2 * BALL_RADIUS; });
    std::vector<Point> stroke(std::make_reverse_iterator(std::min(clear + 1, path.end())), path.rend());
    stroke.insert(stroke.end(), path.begin() + 1, path.end());
    return stroke;
}

}  // namespace velko::routedigger
