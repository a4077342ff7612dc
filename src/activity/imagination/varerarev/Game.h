#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::varerarev {

/// The field of the level, fitted below the dashboard, and the frames that drive its hero.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void init(int level) override;

    const std::vector<Level>& levels() const { return _levels; }
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;

    std::vector<Level> _levels;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::varerarev
