#pragma once

#include "Solutions.h"
#include "drive/ScriptedPlayer.h"

namespace velko::routedigger {

/// Digs the winning tunnels one by one, each once the ball of the one before lies in its hole, and gives the
/// level up with Retry when a ball does not arrive.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    static constexpr Seconds PATIENCE = 12s;

    void turn(Game& game) override {
        const PlayGround& ground = game.playGround();
        if (!ground.isPlaying() || ground.levelComplete() || !ground.takesTouches()) return;
        const auto& tunnels =
            winningTunnels().at(std::min<std::size_t>(game.level(), winningTunnels().size()) - 1);
        if (freshSoil(game, tunnels.front())) _dug = 0;
        if (_dug > 0 && !home(ground, tunnels[_dug - 1].ball)) {
            if (engineTime() > _since + PATIENCE) driver.tap(game.retryButton());
            return;
        }
        if (_dug >= std::ssize(tunnels)) return;
        dig(game, tunnels[_dug]);
        ++_dug;
        _since = engineTime();
    }

    static bool home(const PlayGround& ground, int ball) {
        return ground.seats().at(ball).contains(ground.balls().at(ball)->position() + Point{0, BALL_RADIUS});
    }

    /// Whether the first tunnel has not been dug yet: a new level, or the same one built again.
    static bool freshSoil(const Game& game, const Tunnel& first) {
        const Point start = first.points.front();
        return game.playGround().soil().covers(static_cast<int>(start.x), static_cast<int>(start.y) + 20);
    }

    void dig(Game& game, const Tunnel& tunnel) {
        const auto path = digPath(game.plan(), tunnel, scaledHeight(), holeSize());
        driver.down(game.toStage(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) driver.move(game.toStage(path[i]));
        driver.up();
    }

    static Size holeSize() {
        const Texture hole = texture("hole_green");
        return {std::trunc(hole.width()), std::trunc(hole.height())};
    }

    int _dug = 0;
    Seconds _since{};
};

}  // namespace velko::routedigger
