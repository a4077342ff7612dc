#pragma once

#include "Fruit.h"
#include "engine/Random.h"
#include "engine/physics/World.h"

namespace velko::fluffycuddlies {

/// The fruits that fall into the cabin and lie on one another.
class PlayGround : public Node {
public:
    explicit PlayGround(const std::vector<Rect>& walls);

    /// Whether a fruit dropped into the next column would lie on none; when not, the next drop tries the
    /// column after it.
    bool hasRoom();
    /// From just under the lid, in the next column.
    void drop(int kind);
    /// Takes a fruit out of the pile and moves it, where it is, to another layer.
    void lift(const Ptr<Fruit>& fruit, Node& layer);
    void clear();

    /// In the order in which they dropped.
    const Fruits& fruits() const { return _activeFruits; }
    /// The earliest dropped whose turned picture's box holds the point, or null.
    Ptr<Fruit> getFruitUnderLocation(Point point) const;

private:
    void build() override;
    double nextDropX();

    physics::World _world;
    Ring<int> _cols;
    double _lidY;
    /// Where the next fruit drops.
    double _next = 0;
    Fruits _activeFruits;
};

}  // namespace velko::fluffycuddlies
