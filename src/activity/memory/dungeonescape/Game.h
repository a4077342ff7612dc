#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::dungeonescape {

/// The river of the current level: its stones show from `prepare`, and a second after `init` the planks
/// drop and the lion walks in.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override { _playground->clearGame(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;

    std::vector<Level> _levels;
    Ptr<PlayGround> _playground;
    Scope _round{this};
};

}  // namespace velko::dungeonescape
