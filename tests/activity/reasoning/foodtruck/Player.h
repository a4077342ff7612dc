#pragma once

#include "activity/reasoning/foodtruck/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::foodtruck {

/// Looks at the detail in the bubble and serves the menu food that it was cut from.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 5.5s; }

private:
    void turn(Game& game) override {
        const PlayGround& truck = game.playground();
        if (!game.isPlaying() || !truck.awaitsServe()) return;
        const Texture& wanted = truck.order().food();
        for (const PlayGround::Food& food : truck.candidates()) {
            if (food.image->texture() != wanted) continue;
            driver.tap(*food.image);
            return;
        }
    }
};

}  // namespace velko::foodtruck
