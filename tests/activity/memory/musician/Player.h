/*
 * Works out the column of the next song and plays Musician by dragging the raccoon there. Without
 * an open turn nextColumnX gives nothing and turn does nothing, so turn may be called at any
 * moment.
 */
#pragma once

#include "activity/memory/musician/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::musician {

/// Where the raccoon must jump from for the next song, while the stage takes touches.
inline std::optional<double> nextColumnX(const Game& game) {
    const PlayGround& stage = game.playground();
    if (!stage.takesTouches() || stage.currProblem() >= std::ssize(stage.problems())) return std::nullopt;
    const Singer& singer = stage.singer(stage.problems().at(stage.currProblem()));
    // The middle of the column: column 2 gives 2.5 * 96 = 240.
    return (singer.col() + 0.5) * PlayGround::TILE_SIZE;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4.6s; }

private:
    void turn(Game& game) override {
        const std::optional<double> x = nextColumnX(game);
        if (!x) return;
        const Avatar& avatar = game.playground().avatar();
        const Point grip = avatar.stageBounds().center();
        driver.drag(0.3s, {grip, {grip.x + (*x - avatar.x()), grip.y}});
    }
};

}  // namespace velko::musician
