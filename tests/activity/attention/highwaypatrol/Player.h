/*
 * Plays by the obstacle ahead: steers into a rock's lane and out of a cone's, by tapping near one
 * side of the stage.
 */
#pragma once

#include "activity/attention/highwaypatrol/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::highwaypatrol {

/// Steers once it can see whether a rock or a cone is coming.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9.3s; }

private:
    static constexpr int SEEN_AT_ORDER = 72;

    void turn(Game& game) override {
        const auto& obstacle = game.patrol().obstacle();
        if (!obstacle || obstacle->order < SEEN_AT_ORDER) return;
        const int lane = game.patrol().playerLane();
        const Item item = obstacle->item;
        // Nothing to do for a rock in the player's own lane or a cone in another.
        if (item.rock.has_value() == (item.lane == lane)) return;
        // A cone is dodged to the left, except from lane 0, which has no lane there.
        const bool left = item.rock ? item.lane < lane : lane > 0;
        driver.tap(game.toStage(stageRect().at({left ? 0.1 : 0.9, 0.7})));
    }
};

}  // namespace velko::highwaypatrol
