#pragma once

#include <algorithm>

#include "activity/reasoning/artyagent/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::artyagent {

/// Compares the copies with the source and taps the one that matches it.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 1.3s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        const auto& photos = game.targetPhotos();
        const auto original = std::ranges::find_if(photos, [&game](const Ptr<PhotoFrame>& photo) {
            return photo->pieceNames() == game.sourcePhoto().pieceNames();
        });
        if (original == photos.end()) return;
        // A child looks the four over while they arrive.
        driver.wait(1.5s);
        driver.tap((*original)->stageBounds().center());
    }
};

}  // namespace velko::artyagent
