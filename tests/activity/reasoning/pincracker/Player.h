#pragma once

#include "activity/reasoning/pincracker/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::pincracker {

/// Keeps the codes that fit every guess so far, and guesses one of them: a few guesses open any safe.
class Cracker {
public:
    Cracker() { reset(); }

    void reset();
    /// A code that fits all that was learnt; after a new safe came unseen, one of all codes again.
    std::array<int, NO_DIGITS> guess() {
        if (_left.empty()) reset();
        return _left.front();
    }
    /// Keeps only the codes that would have judged the guess as the display did.
    void learn(const std::array<int, NO_DIGITS>& guess, const std::array<Judgement, NO_DIGITS>& shown);

private:
    std::vector<std::array<int, NO_DIGITS>> _left;
};

inline void Cracker::reset() {
    _left.clear();
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                for (int d = 0; d < 10; ++d) {
                    const std::array<int, NO_DIGITS> code{a, b, c, d};
                    if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
                    _left.push_back(code);
                }
}

inline void Cracker::learn(const std::array<int, NO_DIGITS>& guess,
                           const std::array<Judgement, NO_DIGITS>& shown) {
    std::erase_if(_left, [&](const std::array<int, NO_DIGITS>& digits) {
        const Code code(digits);
        for (int i = 0; i < NO_DIGITS; ++i) {
            if (code.judge(guess[i], i) != shown[i]) return true;
        }
        return false;
    });
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 6.5s; }

private:
    void turn(Game& game) override {
        // An open safe, or another board, brings a new code.
        if (game.safe().isOpen() || &game != _game) {
            _game = &game;
            _cracker.reset();
        }
        if (!game.isPlaying() || !game.keyPad().takesTouches() || game.typed() != 0 || game.safe().isOpen())
            return;
        const std::array<int, NO_DIGITS> guess = _cracker.guess();
        for (const int digit : guess) driver.tap(game.keyPad().key(digit));
        driver.waitUntil([&game] { return game.display().digit(NO_DIGITS - 1).isRevealed(); });
        std::array<Judgement, NO_DIGITS> shown{};
        for (int i = 0; i < NO_DIGITS; ++i) shown[i] = game.display().digit(i).status();
        _cracker.learn(guess, shown);
    }

    Cracker _cracker;
    const Game* _game = nullptr;
};

}  // namespace velko::pincracker
