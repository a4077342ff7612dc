#pragma once

#include "activity/common/TrailPlayer.h"
#include "activity/space/verurire/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::verurire {

/// How long the player takes to draw a trail through one cell.
inline constexpr Seconds CELL_TIME = 0.25s;

/// Lays the kept trails of the flowers, one pair a turn.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    void turn(Game& game) override { layKeptTrail(driver, game.playground(), CELL_TIME); }
};

}  // namespace velko::verurire
