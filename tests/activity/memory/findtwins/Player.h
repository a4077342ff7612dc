/*
 * Plays FindTwins by the shared match player, setting only the card moment for this game.
 */
#pragma once

#include "activity/common/MatchPlayer.h"
#include "activity/memory/findtwins/Game.h"

namespace velko::findtwins {

class Player : public MatchPlayer<Game> {
public:
    using MatchPlayer::MatchPlayer;

    Seconds cardMoment() const override { return 83.5s; }
};

}  // namespace velko::findtwins
