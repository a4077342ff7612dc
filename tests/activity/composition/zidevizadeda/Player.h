#pragma once

#include "activity/composition/zidevizadeda/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zidevizadeda {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// The first round's pieces have come to rest on the desk.
    Seconds cardMoment() const override { return 3.5s; }

private:
    // Once the pieces lie still, taps the one that was cut from under the hole.
    void turn(Game& game) override {
        if (!game.takesPicks()) return;
        for (const Piece* piece : game.candidates()) {
            if (piece->isTweening()) return;
        }
        driver.wait(0.3s);
        for (const Piece* piece : game.candidates()) {
            if (piece->missingBlock() == game.photo().missingBlock()) return driver.tap(*piece);
        }
    }
};

}  // namespace velko::zidevizadeda
