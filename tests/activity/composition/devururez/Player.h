#pragma once

#include <algorithm>

#include "activity/composition/devururez/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::devururez {

/// The way that brings the target to the middle of a row in the fewest slides; none if it is there.
inline std::optional<Direction> wayToTarget(const CardSet& row, const std::string& target) {
    const std::vector<std::string> ring = row.ring();
    const int ahead = static_cast<int>(std::ranges::find(ring, target) - ring.begin());
    if (ahead == 0) return {};
    // A slide to the left brings in the next card of the ring.
    return ahead <= std::ssize(ring) - ahead ? Direction::left : Direction::right;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 8.5s; }

private:
    void turn(Game& game) override {
        if (!game.takesSwipes()) return;
        for (int index = 0; index < NUM_SLIDES; ++index) {
            if (const std::optional<Direction> way = wayToTarget(game.row(index), game.target())) {
                driver.wait(0.3s);
                return driver.swipe(game.stageCenterOf(index), *way);
            }
        }
    }
};

}  // namespace velko::devururez
