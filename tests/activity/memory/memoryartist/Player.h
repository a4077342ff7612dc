#pragma once

#include "activity/memory/memoryartist/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::memoryartist {

/// The drum that the tune asks for next.
inline const Drum& nextDrum(const Game& game) {
    return game.drum(game.notes().at(game.repeated()));
}

/// A drum that the tune does not ask for next.
inline const Drum& wrongDrum(const Game& game) {
    return game.drum((nextDrum(game).index() + 1) % NO_DRUMS);
}

inline bool isReady(const Game& game, const Drum& drum) {
    return game.isTurnOpen() && game.takesTouches() && drum.takesTouches();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 12.3s; }

private:
    void turn(Game& game) override {
        if (!game.isTurnOpen()) return;
        const Drum& drum = nextDrum(game);
        // A drum's foot lies on the screen's bottom edge, so it is touched at its middle.
        if (isReady(game, drum)) driver.tap(drum.stageBounds().center());
    }
};

}  // namespace velko::memoryartist
