#pragma once

#include <vector>

#include "activity/common/BallBox.h"

namespace velko {

/// Balls that lie still enough, wholly between `top` and the floor of a box at the stage's origin, to be
/// tapped where they are.
inline std::vector<Ptr<LetterBall>> stillBalls(const std::vector<Ptr<LetterBall>>& balls, double top,
                                               double floorY) {
    constexpr double STILL = 40;
    std::vector<Ptr<LetterBall>> still;
    for (const auto& ball : balls) {
        const Point at = ball->position();
        if (at.y > top + ball->radius() && at.y < floorY && ball->body &&
            ball->body->velocity().length() < STILL)
            still.push_back(ball);
    }
    return still;
}

}  // namespace velko
