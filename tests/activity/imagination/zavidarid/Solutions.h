#pragma once

#include "activity/imagination/zavidarid/Waterworks.h"

namespace velko::zavidarid {

using Route = std::vector<Point>;

/// The corners of strokes that win a level, in world units. Slopes are drawn from left to right, which
/// makes them smooth on top.
inline std::vector<Route> winningCorners(int level, const Site& site) {
    const double f = site.faucetX;
    const double c = site.cupX;
    const double rim = site.cup().y;
    const Point leftLip{c - 46, rim - 1};
    const Point rightLip{c + 46, rim - 1};
    // These catch the water that would overshoot the cup.
    const auto leftWall = [&](double top) { return Route{{leftLip.x, top}, leftLip}; };
    const Route rightWall{{rightLip.x, 20}, rightLip};
    const Route underPlank{{190, 93}, {450, 93}};
    const Route overPlank{{284, 6}, {296, 40}, {440, 68}};

    const std::vector<std::vector<Route>> byLevel{
        {{{f - 40, 40}, {f - 40, 110}, {c - 30, rim - 10}}, rightWall},
        {{{c + 30, rim - 10}, {f + 40, 110}, {f + 40, 40}}, leftWall(20)},
        {{rightLip, {400, 130}, {400, 60}}, {{c - 90, rim - 60}, leftLip}},
        {{{f - 50, 20}, {f - 50, 70}, {236, 110}, {280, 135}}, {{322, 190}, leftLip}, rightWall},
        {{{322, 118}, {f + 34, 72}, {f + 34, 20}}, {rightLip, {260, 190}}, leftWall(162)},
        {{{276, 118}, {310, 124}, {345, 88}}, {{f - 50, 4}, {f - 50, 100}, {242, 158}}, rightWall},
        {underPlank, overPlank, {{490, 10}, {490, 118}}, {rightLip, {480, 190}, {495, 163}}, leftWall(163)},
        {{{286, 20}, {286, 80}, {400, 119}}, {rightLip, {425, 222}, {450, 195}, {452, 40}}, leftWall(202)},
        {{{126, 30}, {130, 75}, {202, 98}}, rightWall, {{230, 190}, leftLip}},
        {underPlank,
         overPlank,
         {{268, 185}, {320, 214}, {372, 185}},
         {rightLip, {460, 205}, {490, 160}, {492, 10}},
         leftWall(212)},
    };
    return byLevel.at(level - 1);
}

/// The same as a finger draws them, with a point for every frame.
inline std::vector<Route> winningStrokes(int level, const Site& site) {
    constexpr double STRIDE = 16;
    std::vector<Route> strokes;
    for (const Route& corners : winningCorners(level, site)) {
        Route& stroke = strokes.emplace_back(1, corners.front());
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const double steps = std::ceil(distance(corners[i - 1], corners[i]) / STRIDE);
            for (int step = 1; step <= steps; ++step)
                stroke.push_back(lerp(corners[i - 1], corners[i], step / steps));
        }
    }
    return strokes;
}

}  // namespace velko::zavidarid
