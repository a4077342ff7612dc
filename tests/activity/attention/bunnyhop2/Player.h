#pragma once

#include "activity/attention/bunnyhop2/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::bunnyhop2 {

/// Takes every food and avoids every pumpkin.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// While the pond is still in view.
    Seconds cardMoment() const override { return 0.5s; }

    static Point spotOn(Side side) { return stageCenter() + Point{static_cast<int>(side) * 320, 0}; }
    static Side bestSide(const MapEntry& row) {
        return row.tile == Tile::pumpkin ? opposite(row.side) : row.side;
    }

private:
    /// Slower than food makes up for, so that the play ends.
    static constexpr Seconds THINKING_TIME = 0.7s;

    void turn(Game& game) override {
        if (!game.canHop()) return;
        driver.wait(THINKING_TIME);
        driver.tap(spotOn(bestSide(game.nextRow())));
    }
};

}  // namespace velko::bunnyhop2
