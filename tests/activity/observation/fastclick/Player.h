#pragma once

#include "activity/observation/fastclick/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::fastclick {

/// Picks each flower a moment after it springs up, as a quick child does.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// Frames from a flower's birth to the touch.
    static constexpr int REACTION = 15;

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || game.circles().empty()) return;
        const Circle& oldest = *game.circles().front();
        if (oldest.counter() <= Circle::TOTAL_COUNT - REACTION) driver.tap(oldest.stageBounds().center());
    }
};

}  // namespace velko::fastclick
