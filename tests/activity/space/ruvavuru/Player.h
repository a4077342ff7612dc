#pragma once

#include "activity/space/ruvavuru/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::ruvavuru {

/// For each hole, the way from the ball to the finger that sinks the ball from the tee.
inline constexpr std::array<Point, NO_LEVELS> HOLES_IN_ONE{{
    {185, -195},
    {170, -230},
    {210, -150},
    {195, -210},
    {220, -185},
    {-225, -170},
    {200, -190},
    {260, -150},
    {260, -210},
    {-195, -225},
    {195, -320},
    {175, -265},
    {310, -105},
    {-190, -230},
    {225, -230},
    {295, -115},
    {-230, -255},
    {170, -300},
}};

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    void strike(const Game& game, Point aim) {
        const Point ball = game.ball().stageBounds().center();
        driver.drag(0.5s, {ball, ball + aim});
    }

    Seconds cardMoment() const override { return 47s; }

private:
    void turn(Game& game) override {
        if (game.isPlaying() && game.strokes() == 0) strike(game, HOLES_IN_ONE.at(game.level() - 1));
    }
};

}  // namespace velko::ruvavuru
