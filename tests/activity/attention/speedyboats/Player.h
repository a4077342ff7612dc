#pragma once

#include "activity/attention/speedyboats/Game.h"
#include "activity/attention/speedyboats/River.h"
#include "drive/ScriptedPlayer.h"

namespace velko::speedyboats {

/// Leaves its lane for the next boat as soon as the other lane will be free.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 8s; }

private:
    /// From the decision to tap until the hero touches the other lane.
    static constexpr int CROSSING_FRAMES = 6;

    void turn(Game& game) override {
        const PlayGround& river = game.playGround();
        const double passedAt = river.hero().getHeroBounds().x + CROSSING_FRAMES * river.speed();
        for (const auto& ship : river.ships()) {
            if (ship->bounds().right() <= passedAt) continue;
            if (ship->y() == laneY(river.hero().lane())) driver.tap(stageCenter());
            return;
        }
    }
};

}  // namespace velko::speedyboats
