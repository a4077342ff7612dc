#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::fishrace {

/// Runs one race for each level and counts the taps. It is playing only from the start to the finish. A win
/// updates the score by its bonus at once; the level is complete when the medals have been seen.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void init(int level) override;

    const Race& race() const { return _race; }
    /// Shows the racers of a level waiting at the start, for a race that has not begun.
    void lineUp(int level) { _playGround->lineUp(level); }

private:
    void build() override;
    void onTap();
    void update();
    void finish(const Outcome& outcome);

    Race _race;
    Ptr<PlayGround> _playGround;
};

}  // namespace velko::fishrace
