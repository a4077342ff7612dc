/*
 * Plays Jigsaw by script: each turn waits for an offered piece to come to rest, then drags it
 * home.
 */
#pragma once

#include "activity/composition/jigsaw/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::jigsaw {

/// Drags the piece on offer to its home, or that far off it.
inline void dropOffered(Driver& driver, const Game& game, Point miss = {}, Seconds time = 0.6s) {
    // There must be a piece on offer, as the pointer is followed unchecked.
    const JigsawPiece& piece = *game.offered();
    // The same grip is added to the home, so with no miss the piece's middle lands where that
    // middle belongs.
    const Point grip = piece.localBounds().center();
    driver.drag(time, {piece.toStage(grip), game.toStage(game.homeOf(piece) + grip + miss)});
}

inline bool isOfferReady(const Game& game) {
    return game.offered() && !game.offered()->isTweening();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 44.6s; }

private:
    void turn(Game& game) override {
        if (!isOfferReady(game)) return;
        driver.wait(0.5s);
        // The game runs on during the wait, so the offer is looked up again.
        if (game.offered()) dropOffered(driver, game);
    }
};

}  // namespace velko::jigsaw
