#pragma once

#include <optional>

#include "Road.h"
#include "engine/Random.h"

namespace velko::highwaypatrol {

/// Lanes count from 0 on the left.
inline constexpr int LANES = 3;
inline constexpr int MIDDLE_LANE = 1;

/// A rock to clear or a cone to avoid.
struct Item {
    int lane = 0;
    /// Which kind of rock; none for a cone.
    std::optional<int> rock;
};

/// The rules: the truck's lane, and the items that are announced, come over the horizon and meet the truck or
/// pass it. An item is gone long before the next one comes.
class Patrol {
public:
    /// How many lines from the horizon the truck stands.
    static constexpr int PLAYER_ORDER = ROAD_LINES - PLAYER_LINE - 1;

    struct Obstacle {
        Item item;
        /// How many lines it has come from the horizon.
        int order = 0;
    };

    /// Every lane gets each kind of rock, and half as many cones, in an order that repeats.
    explicit Patrol(int rockKinds);

    /// One frame. Returns the item that the truck ran into, if any.
    std::optional<Item> update();
    /// By one lane, if there is one: -1 to the left, 1 to the right.
    void steer(int way);
    /// The truck must gather speed again; all else stays.
    void halt() { _speed = 0; }

    int speed() const { return _speed; }
    int playerLane() const { return _playerLane; }
    /// The item that has been announced or is on the road.
    const std::optional<Item>& announced() const { return _announced; }
    const std::optional<Obstacle>& obstacle() const { return _obstacle; }
    /// The next item to be announced.
    const Item& queued() const { return _obstaclePool.front(); }

private:
    std::optional<Item> moveObstacle();

    Ring<Item> _obstaclePool;
    std::optional<Item> _announced;
    std::optional<Obstacle> _obstacle;
    int _speed = 0;
    int _counter = 0;  ///< frames since the last item appeared
    int _playerLane = MIDDLE_LANE;
};

}  // namespace velko::highwaypatrol
