#pragma once

#include <algorithm>

#include "activity/common/Areas.h"
#include "activity/memory/feedingbee/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::feedingbee {

/// Whether a touch at the bee's centre would reach it: it is on the screen below the dashboard, from behind
/// which the bees come in, and no bee flies over it there.
inline bool isReachable(const Meadow& meadow, const Bee& bee) {
    const Point at = bee.stageBounds().center();
    if (!belowDashboard().inflated(-10).contains(at)) return false;
    const auto& bees = meadow.bees();
    const auto self = std::ranges::find_if(bees, [&bee](const auto& other) { return other.get() == &bee; });
    return std::none_of(std::next(self), bees.end(),
                        [at](const auto& other) { return other->stageBounds().contains(at); });
}

/// A bee still hungry that a touch can reach, once the clock allows a flower.
inline const Bee* hungryBee(const Game& game) {
    if (!game.hasArrived() || !game.takesTouches()) return nullptr;
    const Meadow& meadow = game.meadow();
    if (!meadow.clock().ready() || meadow.flower().visible()) return nullptr;
    for (const auto& bee : meadow.bees()) {
        if (!bee->isFeeded() && isReachable(meadow, *bee)) return bee.get();
    }
    return nullptr;
}

/// A bee already fed that a touch can reach, for a wrong flower.
inline const Bee* fedBee(const Game& game) {
    for (const auto& bee : game.meadow().bees()) {
        if (bee->isFeeded() && isReachable(game.meadow(), *bee)) return bee.get();
    }
    return nullptr;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

private:
    void turn(Game& game) override {
        if (const Bee* bee = hungryBee(game)) driver.tap(bee->stageBounds().center());
    }
};

}  // namespace velko::feedingbee
