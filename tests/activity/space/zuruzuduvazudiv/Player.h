/*
 * Plays each level by drawing its stored ramps and then starting the run. A turn looks up the
 * level's strokes, drags them one after another, converted from board units to the stage, and taps
 * the Run button last, so that all the ramps are drawn before the piggy sets off.
 */
#pragma once

#include <array>
#include <vector>

#include "activity/space/zuruzuduvazudiv/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zuruzuduvazudiv {

using Stroke = std::vector<Point>;

/// For each level, ramps that take the piggy home, each drawn through its points in board units.
inline const std::array<std::vector<Stroke>, NO_LEVELS> ROUTES_HOME{{
    {{{130, 256}, {392, 256}}, {{516, 256}, {776, 256}}, {{900, 256}, {1096, 256}}},
    {{{130, 192}, {440, 256}}, {{580, 256}, {824, 320}}, {{964, 320}, {1096, 320}}},
    {{{130, 256}, {440, 256}}, {{440, 256}, {512, 192}, {780, 256}}, {{900, 256}, {1096, 256}}},
    {{{130, 320}, {440, 320}}, {{440, 320}, {512, 252}, {780, 256}}, {{900, 256}, {1096, 256}}},
    {{{130, 192}, {300, 180}, {460, 160}},
     {{440, 160}, {520, 156}, {600, 175}, {780, 320}},
     {{900, 320}, {1096, 320}}},
    {{{130, 192}, {460, 184}}, {{440, 184}, {560, 186}, {780, 300}}, {{900, 320}, {1096, 320}}},
    {{{130, 320}, {384, 250}, {460, 246}},
     {{440, 246}, {600, 236}, {740, 222}},
     {{760, 222}, {820, 222}, {900, 240}, {1096, 256}}},
}};

// Holds for a whole stroke, however many points it has.
inline constexpr Seconds STROKE_TIME = 0.5s;

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    void draw(const Game& game, const Stroke& stroke) {
        Stroke onStage;
        for (const Point point : stroke) onStage.push_back(game.toStage(point));
        driver.drag(STROKE_TIME, onStage);
    }

    void drawAndRun(const Game& game, const std::vector<Stroke>& strokes) {
        for (const Stroke& stroke : strokes) draw(game, stroke);
        driver.tap(game.runButton());
    }

    Seconds cardMoment() const override { return 25s; }

private:
    void turn(Game& game) override {
        // Acts only before a run, so the ramps are not drawn again during it. Levels count from 1
        // and the array from 0: level 1 takes entry 0, and at() throws for a level outside the
        // table.
        if (game.isPlaying() && !game.isRunning() && game.runButton().showing())
            drawAndRun(game, ROUTES_HOME.at(game.level() - 1));
    }
};

}  // namespace velko::zuruzuduvazudiv
