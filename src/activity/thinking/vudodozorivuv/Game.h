#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::vudodozorivuv {

/// The play view: one playground for the whole play, and another for the tutorial's demo.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override { _playground->init(level); }
    void stop() override;
    /// The play has been recorded, or is about to be played again.
    void clearGame() override;

    PlayGround& playground() const { return *_playground; }

private:
    void build() override { _playground = add<PlayGround>(); }
    void init(int level) override;

    Ptr<PlayGround> _playground;
};

}  // namespace velko::vudodozorivuv
