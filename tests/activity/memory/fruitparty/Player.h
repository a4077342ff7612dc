/*
 * Plays FruitParty by the shared match player, setting only the card moment for this game.
 */
#pragma once

#include "activity/common/MatchPlayer.h"
#include "activity/memory/fruitparty/Game.h"

namespace velko::fruitparty {

class Player : public MatchPlayer<Game> {
public:
    using MatchPlayer::MatchPlayer;

    Seconds cardMoment() const override { return 23.2s; }
};

}  // namespace velko::fruitparty
