#pragma once

#include <deque>

#include "Numbered.h"

namespace velko::galaxypals {

/// Shows a queue of numbers, one at a time. Its position is the point that its barrel turns about.
class Cannon : public Numbered {
public:
    /// Of that point above the ground.
    static constexpr double ELEVATION = 90;

    Cannon();

    /// Shows the first of the numbers.
    void init(const std::vector<int>& numbers);
    /// Shows the next, if there is one.
    void update();
    /// Clockwise from straight up.
    void rotate(double angle) { _barrel->setRotation(angle); }

private:
    Ptr<Node> _barrel;
    std::deque<int> _numbers;
};

}  // namespace velko::galaxypals
