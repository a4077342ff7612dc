#pragma once

#include "engine/display/Image.h"

namespace velko::lastegg {

/// An egg has reached the end of the ramp; the listener takes it from the coop.
inline constexpr Event<Ptr<Node>> EGG_FALL_START{"egg_fall_start"};

/// A hen on her nest, and the ramp down which her eggs roll toward the middle of the screen.
class CoopLane : public Node {
public:
    static constexpr int NUM_LANES = 4;

    /// Takes its place: even indices are on the left, and the first two in the top row.
    explicit CoopLane(int index);

    bool isOnTheLeft() const { return scaleX() > 0; }
    void layEgg();
    /// Those on the ramp, the foremost first.
    const std::vector<Ptr<Node>>& eggs() const { return _eggLayer->children(); }
    void removeEggs() { _eggLayer->removeChildren(); }

private:
    Ptr<Image> _ramp;
    Ptr<Node> _eggLayer;
};

}  // namespace velko::lastegg
