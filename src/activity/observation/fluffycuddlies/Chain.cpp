/*
 * Joins fruits of one type as the finger goes from each to the next. begin drops any old chain,
 * offer adds a fruit or ignores it, and release empties the chain and hands its fruits over.
 */
#include "Chain.h"

#include <algorithm>

namespace velko::fluffycuddlies {
namespace {

/// In radii of the last fruit.
constexpr double MAX_DISTANCE = 2;
constexpr Color LINE_COLOR = 0x008000;
constexpr double LINE_THICKNESS = 10;

}  // namespace

bool Chain::inReach(const Fruit& last, Point finger) {
    const double radii = distance(last.position(), finger) / Fruit::RADIUS;
    // With a radius of 48, the finger must be more than 48 and at most 96 units from the last
    // fruit's centre.
    return radii > 1 && radii <= MAX_DISTANCE;
}

void Chain::begin(const Ptr<Fruit>& fruit) {
    release();
    append(fruit);
}

void Chain::offer(const Ptr<Fruit>& fruit, Point finger) {
    if (_connectedFruits.empty() || !inReach(*_connectedFruits.back(), finger)) return;
    if (fruit->type() != _connectedFruits.back()->type() || std::ranges::count(_connectedFruits, fruit) > 0)
        return;
    append(fruit);

    std::vector<Point> centers;
    for (const auto& joined : _connectedFruits) centers.push_back(joined->position());
    // The whole line is drawn anew from the fruits' present positions, as they may have moved
    // since they joined.
    clear().stroke(Path::polyline(centers), {.color = LINE_COLOR, .width = LINE_THICKNESS});
}

Fruits Chain::release() {
    clear();
    for (const auto& fruit : _connectedFruits) fruit->deselect();
    // Leaves the chain empty, so a second release gives no fruits.
    return std::exchange(_connectedFruits, {});
}

void Chain::append(const Ptr<Fruit>& fruit) {
    fruit->select();
    _connectedFruits.push_back(fruit);
}

}  // namespace velko::fluffycuddlies
