#pragma once

#include "CoopLane.h"

namespace velko::lastegg {

/// The fox on his ladder. His position is the mouth of his basket.
class HungryFox : public Node {
public:
    HungryFox();

    /// Holds the basket where that coop's eggs leave the ramp.
    void standAt(const CoopLane& coop);
    /// Takes the egg from where it is and lets it sink into the basket.
    void catchEgg(Node& egg);
    void removeEggs() { _eggLayer->removeChildren(); }

private:
    Ptr<Node> _eggLayer;
};

}  // namespace velko::lastegg
