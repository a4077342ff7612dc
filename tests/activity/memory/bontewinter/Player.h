#pragma once

#include "activity/common/PuzzleSearch.h"
#include "activity/memory/bontewinter/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::bontewinter {

/// The round as the search starts from it: a girl who has begun to show her lists has shown them.
inline Round searchStart(const Round& round) {
    Round start = round;
    if (start.mission() == Round::Mission::receiving) start.showStuffs();
    return start;
}

/// Whether the boy may be sent on just now: he stands, and the camera does not move under the finger.
inline bool mayMove(const Game& game) {
    const PlayGround& playground = game.playground();
    return playground.takesTaps() && !playground.round().isWalking() &&
           playground.camera() == playground.cameraTarget();
}

/// The moves of a best way to finish the level from where the boy stands; none if there is none.
inline std::vector<int> bestWay(const Round& round) {
    auto solution = solvePuzzle(Round::Search{}, searchStart(round));
    return solution.solved() ? std::move(solution.moves) : std::vector<int>{};
}

/// Taps the boy along a best way, which it finds again only when he is not where it expected him.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 24s; }

private:
    void turn(Game& game) override {
        if (!mayMove(game)) return;
        const PlayGround& playground = game.playground();
        const Round now = searchStart(playground.round());
        if (!_expected || !(*_expected == now) || _way.empty()) {
            _way = bestWay(now);
            std::ranges::reverse(_way);
        }
        _expected.reset();
        if (_way.empty()) return;
        const int move = _way.back();
        _way.pop_back();
        _expected = Round::Search{}.apply(now, move);
        if (move < 0) return driver.tap(playground.ladder(-move));
        driver.tap(playground.tapPoint(move));
    }

    std::vector<int> _way;
    std::optional<Round> _expected;
};

}  // namespace velko::bontewinter
