#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::oneliner {

/// The ghosts and the drawing board. There are no levels: the level number has no effect.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int /*level*/) override { _playground->init(); }
    void clearGame() override { _playground->clearGame(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override { _playground = add<PlayGround>(); }
    void init(int /*level*/) override { setTouchable(true); }

    Ptr<PlayGround> _playground;
};

}  // namespace velko::oneliner
