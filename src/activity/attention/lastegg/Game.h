#pragma once

#include "CoopLane.h"
#include "HungryFox.h"
#include "app/view/base/BaseGame.h"

namespace velko::lastegg {

/// Lays eggs in four coops and moves the fox to the one that is touched. A caught egg is a right step and a
/// broken one a wrong step. While it is not playing, no egg is laid and those in the air hold still.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int /*level*/) override { stop(); }
    void clearGame() override;

    const std::vector<Ptr<CoopLane>>& lanes() const { return _lanes; }
    /// The coop at which the fox waits.
    const CoopLane& foxLane() const { return *_foxLane; }

private:
    struct FallingEgg {
        Ptr<Node> image;
        const CoopLane* lane;
        int dropped = 0;  ///< units since it left the ramp
    };

    void build() override;
    void init(int level) override;
    void moveFox(const CoopLane& lane);
    void dropEggs();
    /// Says whether that was the end of the egg.
    bool breakOrCatch(const FallingEgg& egg);

    std::vector<Ptr<CoopLane>> _lanes;
    Ring<int> _candidates;
    Task _launchTimer;
    Ptr<HungryFox> _fox;
    const CoopLane* _foxLane = nullptr;
    Ptr<Node> _air;
    std::vector<FallingEgg> _fallingEggs;
};

}  // namespace velko::lastegg
