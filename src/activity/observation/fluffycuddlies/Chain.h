#pragma once

#include "Fruit.h"
#include "engine/display/Shape.h"

namespace velko::fluffycuddlies {

/// The fruits that the finger has joined so far. They glow, and a line runs through them.
class Chain : public Shape {
public:
    /// Whether a finger at this point is near enough to a fruit, yet off it, to go on from there.
    static bool inReach(const Fruit& last, Point finger);

    void begin(const Ptr<Fruit>& fruit);
    /// Adds the fruit under the finger, if it is in reach, of the chain's kind and not yet in it.
    void offer(const Ptr<Fruit>& fruit, Point finger);
    /// Ends the chain and gives its fruits, in the order joined.
    Fruits release();

private:
    void append(const Ptr<Fruit>& fruit);

    Fruits _connectedFruits;
};

}  // namespace velko::fluffycuddlies
