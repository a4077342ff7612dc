#pragma once

#include <algorithm>

#include "activity/common/BallPlayer.h"
#include "activity/observation/zizavida2/Game.h"
#include "activity/observation/zizavida2/WordList.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zizavida2 {

/// Balls that lie still, wholly on the field and clear of the dashboard, so that a tap finds them there.
inline std::vector<Ptr<LetterBall>> tappableBalls(const Game& game) {
    constexpr double DASHBOARD = 64;
    return stillBalls(game.balls(), DASHBOARD, game.floorY());
}

/// Still balls that carry the letters of the word in force, one for each letter; none if some are missing.
inline std::vector<Ptr<LetterBall>> ballsOfTheWord(const Game& game) {
    std::vector<Ptr<LetterBall>> free = tappableBalls(game);
    std::vector<Ptr<LetterBall>> chosen;
    for (const std::string& letter : lettersOf(game.wordInForce())) {
        const auto found = std::ranges::find(free, letter, &LetterBall::letter);
        if (found == free.end()) return {};
        chosen.push_back(*found);
        free.erase(found);
    }
    return chosen;
}

/// Looks the field over for the word's letters and touches them, in the word's order.
class Player : public PlayerOf<Game> {
public:
    /// Before each word, and between two touches, as a quick child would take.
    static constexpr Seconds LOOKING_TIME = 2.5s;
    static constexpr Seconds TOUCH_TIME = 0.3s;

    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 25s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || game.isReplacing()) return driver.wait(0.1s);
        // A slip, such as a ball tapped as it started to roll, is taken back first.
        if (!game.selection().empty()) return driver.tap(game.selection().back()->position());
        if (ballsOfTheWord(game).empty()) return driver.wait(0.3s);
        driver.wait(LOOKING_TIME);
        const std::vector<Ptr<LetterBall>> balls = ballsOfTheWord(game);
        for (const auto& ball : balls) {
            if (!game.isPlaying() || !ball->body) return;
            driver.tap(ball->position());
            driver.wait(TOUCH_TIME);
        }
    }
};

}  // namespace velko::zizavida2
