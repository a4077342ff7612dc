#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "activity/reasoning/candypool/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::candypool {

/// Where the stones lie on a board.
struct Layout {
    Rect board;
    Point white;
    std::vector<Point> blacks;
    std::vector<Point> fixed;
};

inline Layout layoutOf(const Table& table) {
    Layout layout{table.board(), table.white()->position(), {}, {}};
    for (const auto& black : table.blacks()) {
        if (black) layout.blacks.push_back(black->position());
    }
    for (const auto& stone : table.fixed()) layout.fixed.push_back(stone->position());
    return layout;
}

/// A shot as the player would touch it, in the play view, and how the board lies once it is over.
struct Shot {
    Point touch;
    int blacksOut = 0;
    bool whiteOut = false;
    Layout after;

    bool clears() const { return blacksOut > 0 && !whiteOut; }
    int worth() const { return 10 * blacksOut - (whiteOut ? 1000 : 0); }
};

/// Plays a shot out on a copy of the board, stone for stone, until every stone lies still.
inline Shot tryShot(const Layout& layout, Point touch, double shotSpeed = 1.5) {
    Table copy(layout.board);
    copy.placeWhite(layout.white);
    for (const Point black : layout.blacks) copy.addBlack(black);
    for (const Point stone : layout.fixed) copy.addFixed(stone);
    copy.shoot((touch - layout.white) * shotSpeed);

    Shot shot{touch};
    // Twenty seconds: the fastest shot that the player makes stops within eight.
    constexpr int MOST_FRAMES = 600;
    for (int frame = 0; frame < MOST_FRAMES && !copy.atRest(); ++frame) {
        for (const Exit& exit : copy.step()) {
            exit.stone == Stone::white ? void(shot.whiteOut = true) : void(++shot.blacksOut);
        }
    }
    shot.after = layoutOf(copy);
    if (shot.whiteOut) shot.after.white = {};
    return shot;
}

inline Shot tryShot(const Table& table, Point touch, double shotSpeed = 1.5) {
    return tryShot(layoutOf(table), touch, shotSpeed);
}

/// Tries to knock each black stone off along a few ways, softly first, and takes the first shot that clears
/// one and keeps the white stone on the board; failing that, the best that it tried.
inline Shot planShot(const Layout& layout, const Rect& screen) {
    const Point white = layout.white;
    std::vector<Point> blacks = layout.blacks;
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
                Shot shot = tryShot(layout, touch);
                if (shot.clears()) return shot;
                if (!best || shot.worth() > best->worth()) best = std::move(shot);
            }
        }
    }
    return best.value_or(Shot{white + Point{1, 0}});
}

inline Shot planShot(const Table& table, const Rect& screen) {
    return planShot(layoutOf(table), screen);
}

/// Where no black stone can be knocked off from where the white one lies, as where a fixed stone stands in
/// the way: a soft shot that moves the white stone to where one can, or nothing.
inline std::optional<Shot> planDetour(const Layout& layout, const Rect& screen) {
    constexpr double SQRT_HALF = 0.7071;
    constexpr std::array<Point, 8> WAYS{{{0, -1},
                                         {0, 1},
                                         {-1, 0},
                                         {1, 0},
                                         {SQRT_HALF, -SQRT_HALF},
                                         {SQRT_HALF, SQRT_HALF},
                                         {-SQRT_HALF, -SQRT_HALF},
                                         {-SQRT_HALF, SQRT_HALF}}};
    for (const double speed : {150.0, 250.0}) {
        for (const Point way : WAYS) {
            const Point touch = layout.white + way * (speed / 1.5);
            if (!screen.contains(touch)) continue;
            Shot shot = tryShot(layout, touch);
            if (shot.whiteOut) continue;
            if (shot.blacksOut > 0 || planShot(shot.after, screen).clears()) return shot;
        }
    }
    return std::nullopt;
}

/// A shot that sends the white stone off the board's left edge, where no other stone lies: the board is lost
/// and dealt afresh.
inline Point givingUp(const Layout& layout, const Rect& screen) {
    return {screen.x + 1, layout.white.y};
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 0.5s; }

private:
    /// Shots in a row that knock no black stone off, after which a board is given up.
    static constexpr int MOST_IDLE_SHOTS = 6;

    void turn(Game& game) override {
        if (!game.takesShot() || !game.table().atRest()) return;
        const Table& table = game.table();
        const int blacks = table.blacksLeft();
        // A black stone gone, or a board dealt afresh with all of them.
        if (blacks != _blacks) _idleShots = 0;
        _blacks = blacks;
        const Layout layout = layoutOf(table);
        const Rect screen = stageRect();
        Point touch = givingUp(layout, screen);
        if (_idleShots < MOST_IDLE_SHOTS) {
            const Shot shot = planShot(layout, screen);
            const std::optional<Shot> detour = shot.clears() ? std::nullopt : planDetour(layout, screen);
            touch = shot.clears() || !detour ? shot.touch : detour->touch;
        }
        ++_idleShots;
        driver.tap(game.toStage(touch));
        driver.wait(0.5s);
    }

    int _blacks = 0;
    int _idleShots = 0;
};

}  // namespace velko::candypool
