#pragma once

#include "CoopLane.h"

namespace velko::lastegg {

/// The fox on his ladder, which stands on the ground at `groundY`. His position is the mouth of his basket.
class HungryFox : public Node {
public:
    explicit HungryFox(double groundY);

    /// Holds the basket where that coop's eggs leave the ramp, his ladder reaching down to the ground.
    void standAt(const CoopLane& coop);
    /// Takes the egg from where it is and lets it sink into the basket.
    void catchEgg(Node& egg);
    void removeEggs() { _eggLayer->removeChildren(); }

private:
    double _groundY;
    Ptr<Image> _ladder;
    Ptr<Node> _eggLayer;
};

}  // namespace velko::lastegg
