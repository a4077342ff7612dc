#pragma once

#include "activity/thinking/wholiar/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::wholiar {

/// Reads each tag against its animal and picks the ones that lie, away from their tags.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 31.5s; }

    /// A point on the animal, clear of its tag.
    static Point pickPoint(const Card& card) {
        return card.toStage({Card::BG_RADIUS, Card::BG_RADIUS * 0.6});
    }

private:
    void turn(Game& game) override {
        if (!game.accepting()) return;
        for (int i = 0; i < game.dealt(); ++i) {
            const Card& card = *game.cards()[i];
            if (!card.isCorrect() || !card.takesTouches() || card.scaleX() < 1) continue;
            driver.wait(0.8s);
            if (!game.accepting()) return;
            driver.tap(pickPoint(card));
            return;
        }
    }
};

}  // namespace velko::wholiar
