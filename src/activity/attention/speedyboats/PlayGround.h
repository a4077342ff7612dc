#pragma once

#include <deque>

#include "HeroShip.h"
#include "activity/common/ScrollingBelt.h"
#include "engine/display/Clip.h"

namespace velko::speedyboats {

/// The run has entered the tile of this number.
inline constexpr Event<int> TILE_CHANGED{"tile_changed"};
/// The player's boat hit another.
inline constexpr Event<> COLLISION_HAPPEN{"collision_happen"};

/// The river with all its boats. Tiles count from the last `reset`, through levels and crashes.
class PlayGround : public Node {
public:
    /// Goes on with this map at this speed, in units a frame. A crashed hero comes back.
    void init(PlaceMap placeMap, int speed);
    /// Back to tile 0 of an empty river.
    void reset();
    /// One frame of the run.
    void update();

    HeroShip& hero() const { return *_hero; }
    /// From a collision until the hero comes back.
    bool crashed() const { return !_hero->visible(); }
    /// The other boats on the water, oldest first.
    const std::deque<Ptr<Image>>& ships() const { return _ships; }
    int speed() const { return _speed; }
    int distance() const { return _distance; }

private:
    void build() override;
    void addRiver();
    void addExplosions();
    void moveShips();
    void checkCollision();
    void enterTile(int tile);
    void launchShip(Lane lane);
    void retire(Ptr<Image> ship);
    /// Clears away the explosions and all other boats.
    void clearWater();

    PlaceMap _placeMap;
    int _speed = 0;
    int _distance = 0;
    Ptr<ScrollingBelt> _river;
    Ptr<Node> _shipLayer;
    std::deque<Ptr<Image>> _ships;
    std::deque<Ptr<Image>> _shipPool;
    Ptr<HeroShip> _hero;
    std::array<Ptr<Clip>, 2> _explosions;
};

}  // namespace velko::speedyboats
