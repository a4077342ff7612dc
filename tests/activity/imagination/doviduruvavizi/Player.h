/*
 * Plays by taps alone: a turn solves the level from its starting position, sets the cards and
 * presses Go.
 */
#pragma once

#include "Puzzle.h"
#include "activity/imagination/doviduruvavizi/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::doviduruvavizi {

/// Turns each card to the way that the solution wants, by taps, and presses Go.
inline void enterProgramme(Driver& driver, const Game& game, const std::vector<Heading>& cards) {
    for (int i = 0; i < std::ssize(cards); ++i) {
        const Sign& sign = game.program().sign(i);
        // Each tap counts as one heading further, wrapping after 3. Adding 4 keeps the remainder
        // from going negative: from left (3) to up (0) is (0 - 3 + 4) % 4 = 1 tap.
        const int taps = (static_cast<int>(cards[i]) - static_cast<int>(sign.heading()) + 4) % 4;
        for (int tap = 0; tap < taps; ++tap) driver.tap(sign);
    }
    driver.tap(game.program().playButton());
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || game.isRunning() || !game.program().takesTouches()) return;
        // Putting the hint away takes the whole turn; the cards wait for a later one.
        if (game.hint().visible()) return driver.tap(game.hintButton());
        driver.wait(0.5s);
        const auto cards = solve(game.playground().board().level());
        if (!cards) return driver.tap(game.program().replayButton());
        enterProgramme(driver, game, *cards);
    }
};

}  // namespace velko::doviduruvavizi
