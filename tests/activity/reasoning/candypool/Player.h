#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "activity/reasoning/candypool/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::candypool {

/// A shot as the player would touch it, in the play view.
struct Shot {
    Point touch;
    int blacksOut = 0;
    bool whiteOut = false;

    int worth() const { return 10 * blacksOut - (whiteOut ? 1000 : 0); }
};

/// Plays a shot out on a copy of the board, stone for stone.
inline Shot tryShot(const Table& table, Point touch, double shotSpeed = 1.5) {
    Table copy(table.board());
    copy.placeWhite(table.white()->position());
    for (const auto& black : table.blacks()) {
        if (black) copy.addBlack(black->position());
    }
    for (const auto& stone : table.fixed()) copy.addFixed(stone->position());
    copy.shoot((touch - table.white()->position()) * shotSpeed);

    Shot shot{touch};
    constexpr int MOST_FRAMES = 150;
    for (int frame = 0; frame < MOST_FRAMES && !copy.atRest(); ++frame) {
        for (const Exit& exit : copy.step()) {
            exit.stone == Stone::white ? void(shot.whiteOut = true) : void(++shot.blacksOut);
        }
    }
    return shot;
}

/// Tries to knock each black stone off along a few ways, softly first, and takes the first shot that clears
/// one and keeps the white stone on the board; failing that, the best that it tried.
inline Shot planShot(const Table& table, const Rect& screen) {
    const Point white = table.white()->position();
    std::vector<Point> blacks;
    for (const auto& black : table.blacks()) {
        if (black) blacks.push_back(black->position());
    }
    std::ranges::sort(blacks, {}, [&](Point black) { return (black - white).length(); });

    std::optional<Shot> best;
    for (const Point black : blacks) {
        std::vector<Point> ways{(black - white) / (black - white).length()};
        for (const Point way :
             {Point{1, 0}, Point{0, -1}, Point{0, 1}, Point{0.7071, -0.7071}, Point{0.7071, 0.7071}}) {
            ways.push_back(way);
        }
        for (const Point way : ways) {
            const Point contact = black - way * DOL_SIZE;
            Point aim = contact - white;
            // Where the white stone touches the black one already, it pushes it straight on.
            if (aim.length() < 1)
                aim = way;
            else if (aim.x * way.x + aim.y * way.y <= 0)
                continue;
            for (const double speed : {350.0, 500.0, 700.0, 950.0, 1250.0}) {
                const Point touch = white + aim / aim.length() * (speed / 1.5);
                if (!screen.contains(touch)) continue;
                const Shot shot = tryShot(table, touch);
                if (shot.blacksOut > 0 && !shot.whiteOut) return shot;
                if (!best || shot.worth() > best->worth()) best = shot;
            }
        }
    }
    return best.value_or(Shot{white + Point{1, 0}});
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 0.5s; }

private:
    void turn(Game& game) override {
        if (!game.takesShot() || !game.table().atRest()) return;
        const Shot shot = planShot(game.table(), stageRect());
        driver.tap(game.toStage(shot.touch));
        driver.wait(0.5s);
    }
};

}  // namespace velko::candypool
