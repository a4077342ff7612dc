#pragma once

#include "activity/attention/donutslamdunk/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::donutslamdunk {

/// How a try ends when the rope is cut after that many frames.
inline Swing::Outcome outcomeOfCut(const Swing::Layout& layout, int frames) {
    Swing swing(layout);
    for (int frame = 0; frame < frames; ++frame) swing.step();
    swing.cut();
    Swing::Outcome outcome = Swing::Outcome::open;
    while (outcome == Swing::Outcome::open) outcome = swing.step();
    return outcome;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// Taps at the first moment that brings the try to this end.
    void cutFor(Swing::Outcome wanted, const Game& game) {
        const Swing::Layout layout = game.swing().layout();
        // The rope is cut when the finger lifts, a frame after it came down.
        for (int frames = framesSwung(game.swing()) + 1; outcomeOfCut(layout, frames) != wanted; ++frames)
            driver.step();
        driver.tap(stageCenter());
    }

    Seconds cardMoment() const override { return 6.4s; }

private:
    void turn(Game& game) override {
        if (game.isPlaying() && game.swing().connected()) cutFor(Swing::Outcome::caught, game);
    }

    static int framesSwung(const Swing& swing) {
        int frames = 0;
        for (Swing again(swing.layout()); again.donut().position() != swing.donut().position(); again.step())
            ++frames;
        return frames;
    }
};

}  // namespace velko::donutslamdunk
