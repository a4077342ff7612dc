#pragma once

#include "activity/common/TrailPlayer.h"
#include "activity/thinking/rirezevuro/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::rirezevuro {

/// How long the player takes to draw a pipe through one cell.
inline constexpr Seconds CELL_TIME = 0.2s;

/// Lays the kept pipes between the connectors, one pair a turn.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    void turn(Game& game) override { layKeptTrail(driver, game.playground(), CELL_TIME); }
};

}  // namespace velko::rirezevuro
