#pragma once

#include <algorithm>
#include <map>

#include "activity/common/BallPlayer.h"
#include "activity/composition/zizavida/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zizavida {

/// Balls that lie still enough, wholly in the box, to be tapped where they are.
inline std::vector<Ptr<LetterBall>> tappableBalls(const Game& game) {
    return stillBalls(game.balls(), 0, game.floorY());
}

/// The balls that spell the longest word of the list, in its order; none if no word can be spelt.
inline std::vector<Ptr<LetterBall>> longestWord(const Game& game) {
    std::map<std::string, std::vector<Ptr<LetterBall>>> byLetter;
    for (const auto& ball : tappableBalls(game)) byLetter[ball->letter()].push_back(ball);
    std::vector<Ptr<LetterBall>> best;
    std::string bestWord;
    for (const std::string& word : game.words().all()) {
        const std::vector<std::string> letters = lettersOf(word);
        if (letters.size() < best.size() || (letters.size() == best.size() && word > bestWord)) continue;
        std::map<std::string, int> used;
        std::vector<Ptr<LetterBall>> spelt;
        for (const std::string& letter : letters) {
            const auto found = byLetter.find(letter);
            const int taken = used[letter]++;
            if (found == byLetter.end() || taken >= std::ssize(found->second)) break;
            spelt.push_back(found->second[taken]);
        }
        if (spelt.size() == letters.size()) {
            best = std::move(spelt);
            bestWord = word;
        }
    }
    return best;
}

/// Finds the longest word among the balls at rest, taps its balls in order and presses OK; a slip that
/// selects some other ball is erased.
class Player : public PlayerOf<Game> {
public:
    /// After each word, as a quick child would take.
    static constexpr Seconds THINKING_TIME = 1.5s;

    using PlayerOf::PlayerOf;

    void spell(const Game& game, const std::vector<Ptr<LetterBall>>& balls) {
        std::string word;
        for (const auto& ball : balls) {
            word += ball->letter();
            driver.tap(ball->position());
        }
        driver.tap(game.inputText() == word ? game.submitButton() : game.clearButton());
    }

    Seconds cardMoment() const override { return 20s; }

private:
    void turn(Game& game) override {
        if (!game.selection().empty()) return driver.tap(game.clearButton());
        const std::vector<Ptr<LetterBall>> balls = longestWord(game);
        if (balls.empty()) return driver.wait(0.3s);
        spell(game, balls);
        driver.wait(THINKING_TIME);
    }
};

}  // namespace velko::zizavida
