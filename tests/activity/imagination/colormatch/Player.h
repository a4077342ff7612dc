#pragma once

#include "activity/imagination/colormatch/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::colormatch {

/// A matching card of the board that can be picked now, or null.
inline const Card* nextMatch(const Game& game) {
    for (const Card* card : game.cards()) {
        if (card->isCorrect() && card->takesTouches() && !card->isTweening()) return card;
    }
    return nullptr;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 22.5s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || !nextMatch(game)) return;
        driver.wait(0.4s);
        if (const Card* card = nextMatch(game); card && game.isPlaying()) driver.tap(*card);
    }
};

}  // namespace velko::colormatch
