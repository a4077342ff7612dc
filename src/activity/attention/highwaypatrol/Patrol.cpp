/*
 * Runs the road's items in a cycle of 90 frames. update() gathers speed, announces the next item
 * at frame 60 and sets it on the horizon at frame 90, and moveObstacle() brings it nearer until it
 * meets the truck or passes. An item must be gone before frame 60 of the next cycle, because its
 * end also clears the announcement.
 */
#include "Patrol.h"

#include <algorithm>

namespace velko::highwaypatrol {
namespace {

constexpr int MAX_SPEED = 12;
// In frames after the last item appeared.
constexpr int OBSTACLE_CREATION = 60;
constexpr int OBSTACLE_SHOW = 90;

std::vector<Item> allItems(int rockKinds) {
    std::vector<Item> items;
    for (int lane = 0; lane < LANES; ++lane) {
        for (int rock = 0; rock < rockKinds; ++rock) {
            items.push_back({lane, rock});
            if (rock % 2 == 0) items.push_back({lane, std::nullopt});
        }
    }
    return items;
}

}  // namespace

Patrol::Patrol(int rockKinds) : _obstaclePool(rng().shuffled(allItems(rockKinds))) {}

void Patrol::steer(int way) {
    _playerLane = std::clamp(_playerLane + way, 0, LANES - 1);
}

std::optional<Item> Patrol::update() {
    _speed = std::min(_speed + 1, MAX_SPEED);
    if (++_counter == OBSTACLE_CREATION) _announced = _obstaclePool.next();
    if (_counter == OBSTACLE_SHOW) {
        _obstacle = Obstacle{_announced.value()};
        _counter = 0;
    }
    return _obstacle ? moveObstacle() : std::nullopt;
}

std::optional<Item> Patrol::moveObstacle() {
    const int step = _speed / 2;
    _obstacle->order += step;
    const auto [item, order] = *_obstacle;
    // At full speed the step is 6, so an item is met at order 138, as 138 + 6 reaches past 141; in
    // another lane it runs on to 150 and passes.
    const bool met = item.lane == _playerLane && order <= PLAYER_ORDER && order + step >= PLAYER_ORDER;
    const bool passed = order >= ROAD_LINES - 1;
    if (met || passed) {
        _obstacle.reset();
        _announced.reset();
    }
    return met ? std::optional(item) : std::nullopt;
}

}  // namespace velko::highwaypatrol
