#pragma once

#include "PlaceMap.h"
#include "engine/display/Image.h"

namespace velko::speedyboats {

/// The player's boat, with the spray of its thruster. Its position is the middle of the boat.
class HeroShip : public Node {
public:
    /// Shows it in a random lane and lets it glide from `startX` to its place.
    void arriveFrom(double startX);
    /// Heads for the other lane and says so, unless it is changing lanes already.
    bool changeLane();
    /// One frame of a lane change.
    void update();

    /// Of the boat without its spray, in the parent's space.
    Rect getHeroBounds() const { return _boat->boundsIn(*parent()); }
    /// The lane that it is in or heading for.
    Lane lane() const;

private:
    void build() override;

    Ptr<Image> _boat;
    std::optional<Lane> _heading;
};

}  // namespace velko::speedyboats
