#pragma once

#include "activity/observation/twinklestar/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::twinklestar {

/// The single star of the deal, or else one of the others.
inline const Star& starTo(const Game& game, bool single = true) {
    for (const Star* star : game.stars()) {
        if (star->isSingle == single) return *star;
    }
    throw DriveError("no such star");
}

inline bool isReady(const Game& game) {
    return game.takesTaps() && game.takesTouches() && game.settled();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// The fourth sky has settled.
    Seconds cardMoment() const override { return 14s; }

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        driver.wait(0.4s);
        if (isReady(game)) driver.tap(starTo(game).stageBounds().center());
    }
};

}  // namespace velko::twinklestar
