#pragma once

#include "activity/space/zidozadudavire/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zidozadudavire {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// Presses the acrobat's building, or the point given, holds until the ladder is `length` long, and lets
    /// go.
    void raiseLadder(const Game& game, double length, std::optional<Point> at = std::nullopt) {
        const Bridge& home = *game.bridges().front();
        driver.down(at.value_or(home.stageBounds().center()));
        driver.waitUntil([&] { return !game.isPlaying() || home.ladderLength() >= length; });
        driver.up();
    }

    /// What it takes to reach the middle of the next roof.
    static double ladderToNextRoof(const Game& game) {
        const Bridge& home = *game.bridges().at(0);
        const Bridge& next = *game.bridges().at(1);
        return Game::TILE_SIZE * (next.col() - home.col() - home.cols() + next.cols() / 2.0);
    }

    Seconds cardMoment() const override { return 9s; }

private:
    void turn(Game& game) override {
        if (game.isPlaying() && !game.isGrowing()) raiseLadder(game, ladderToNextRoof(game));
    }
};

}  // namespace velko::zidozadudavire
