/*
 * Plays CookieTrail by script: each turn clears leftover numbers, then taps the crystals in solved
 * order.
 */
#pragma once

#include "activity/reasoning/cookietrail/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::cookietrail {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 16s; }

private:
    void turn(Game& game) override {
        const PlayGround& board = game.playGround();
        if (!board.takesTouches()) return;
        // Numbers that stray touches gave go first.
        for (const int numbered : std::vector<int>(board.route().rbegin(), board.route().rend())) {
            // The tap takes the number away and so changes the route, which is why the loop walks
            // a copy.
            tapCrystal(board, numbered);
        }
        for (const int crystal : solve(board.trail().field())) {
            // The board may stop taking touches between two taps.
            if (!board.takesTouches()) return;
            tapCrystal(board, crystal);
        }
    }

    void tapCrystal(const PlayGround& board, int crystal) {
        driver.wait(0.4s);
        driver.tap(board.crystal(crystal));
    }
};

}  // namespace velko::cookietrail
