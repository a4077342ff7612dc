#pragma once

#include "Order.h"
#include "engine/display/Text.h"

namespace velko::fluffycuddlies {

/// What stands on the menu board: the ordered juice and, for each goal, its fruit and its counter.
class Menu : public Node {
public:
    static Point iconPosition(int goal);

    void show(const Order& order);
    void updateCounters(const Order& order);

private:
    std::array<Ptr<Text>, NO_GOALS> _labels;
};

}  // namespace velko::fluffycuddlies
