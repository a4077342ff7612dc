#pragma once

#include <algorithm>

#include "activity/attention/lastegg/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::lastegg {

/// Keeps the fox at the ramp whose egg has rolled furthest.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    static Point nestOf(const CoopLane& lane) { return lane.toStage({160, 30}); }

private:
    /// For an egg that has left the ramp to reach the basket.
    static constexpr Seconds DROP_TIME = 0.1s;

    void turn(Game& game) override {
        const auto lead = [](const Ptr<CoopLane>& lane) {
            return lane->eggs().empty() ? 0 : lane->eggs().front()->x();
        };
        const Ptr<CoopLane> next = std::ranges::max(game.lanes(), {}, lead);
        if (lead(next) == 0 || next.get() == &game.foxLane()) return;
        driver.wait(DROP_TIME);
        driver.tap(nestOf(*next));
    }
};

}  // namespace velko::lastegg
