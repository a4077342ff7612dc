#pragma once

#include "activity/memory/brainpatterns/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::brainpatterns {

/// The next target still to be found, if the board takes touches.
inline std::optional<int> nextTarget(const Game& game) {
    const PlayGround& board = game.playground();
    if (!board.takesTouches()) return std::nullopt;
    for (const int target : board.pattern().targets()) {
        if (!board.pattern().isFound(target)) return target;
    }
    return std::nullopt;
}

/// A card that is no target, for a wrong touch.
inline int missedCard(const Game& game) {
    int card = 0;
    while (game.playground().pattern().isTarget(card)) ++card;
    return card;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 1.9s; }

private:
    void turn(Game& game) override {
        if (const std::optional<int> target = nextTarget(game)) driver.tap(game.playground().card(*target));
    }
};

}  // namespace velko::brainpatterns
