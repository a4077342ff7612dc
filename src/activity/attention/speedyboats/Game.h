#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::speedyboats {

/// Runs the river, on which any tap changes lanes. Each tile passed is a right step, but for the last of a
/// level, which completes it; a crash stops the run and fails the level a moment later.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Takes a new map and the level's speed. The distance and the boats on the water carry over.
    void prepare(int level) override;
    void clearGame() override { _playGround->reset(); }

    const PlayGround& playGround() const { return *_playGround; }

private:
    void build() override;
    void onTileChanged(int tile);
    void onCollision();

    int _level = 1;
    Ptr<PlayGround> _playGround;
};

}  // namespace velko::speedyboats
