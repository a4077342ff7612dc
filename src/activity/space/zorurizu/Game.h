#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::zorurizu {

/// One maze at a time, each new one generated; every level is the same size and the same rules.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// A new maze, which takes touches at once.
    void prepare(int /*level*/) override { _playground->init(); }
    void clearGame() override { _playground->clearGame(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override { _playground = add<PlayGround>(); }

    Ptr<PlayGround> _playground;
};

}  // namespace velko::zorurizu
