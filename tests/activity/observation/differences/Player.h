#pragma once

#include "activity/observation/differences/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::differences {

/// Where a difference that is still to be found takes a tap, on the left picture.
inline Point spotOf(const Game& game, int piece) {
    return game.sourceBoard()->cutout(piece).picture->stageBounds().center();
}

inline std::vector<int> unfound(const Game& game) {
    std::vector<int> left;
    for (const int piece : game.targets()) {
        if (!game.sourceBoard()->isFound(piece)) left.push_back(piece);
    }
    return left;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 6s; }

private:
    void turn(Game& game) override {
        if (!game.isReady()) return;
        const std::vector<int> left = unfound(game);
        if (left.empty()) return;
        driver.wait(0.4s);
        driver.tap(spotOf(game, left.front()));
    }
};

}  // namespace velko::differences
