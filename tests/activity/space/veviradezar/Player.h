#pragma once

#include <cmath>

#include "activity/space/veviradezar/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::veviradezar {

/// Drops each layer as it passes over the cake, until the cake is tall enough; then it lets one fall wide,
/// since only a miss ends the play.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    static constexpr int ENOUGH_LAYERS = 11;

    Seconds cardMoment() const override { return 12s; }

    /// How far off the layer will stand when a tap made now lifts, two frames on.
    static double offsetAtDrop(const Game& game) {
        const Cake& cake = *game.currentCake();
        return cake.x() + 2 * game.velocity() - game.bottom().x();
    }

private:
    void turn(Game& game) override {
        if (!game.isSliding() || !game.currentCake()) return;
        const bool enough = !game.isInstruction() && runningActivity().level() > ENOUGH_LAYERS;
        const double offset = std::abs(offsetAtDrop(game));
        if (enough ? offset < game.currentCake()->cakeWidth() + 10 : offset > Game::MIN_VELOCITY / 2.0 + 1)
            return;
        driver.tap(game.toStage({640, 600}));
    }
};

}  // namespace velko::veviradezar
