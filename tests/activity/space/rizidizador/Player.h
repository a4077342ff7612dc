#pragma once

#include "activity/space/rizidizador/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::rizidizador {

/// For each level and layout, the drag from the ball that puts it into the goal from where it starts.
inline const std::array<std::vector<Point>, NO_LEVELS> GOAL_KICKS{{
    {{480, -210}},
    {{530, -240}, {550, -260}, {260, -350}},
    {{260, -350}, {-530, -240}, {620, -280}},
    {{375, -350}, {-480, -290}, {680, -230}},
    {{640, -270}, {490, -230}, {480, -330}},
}};

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    void kick(const Game& game, Point drag) {
        const Point ball = game.ball().stageBounds().center();
        driver.drag(0.5s, {ball, ball + drag});
    }

    Seconds cardMoment() const override { return 3s; }

private:
    void turn(Game& game) override {
        if (game.isPlaying() && game.ballReady())
            kick(game, GOAL_KICKS.at(game.level() - 1).at(game.layoutIndex()));
    }
};

}  // namespace velko::rizidizador
