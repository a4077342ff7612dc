#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::railroadtycoon {

/// One board a level, drawn anew for each: it slides in from above, shows its blocks for a moment, takes one
/// track, and slides away below. The tutorial's demo is always the same board, standing in the middle.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;
    void place();

    Ptr<PlayGround> _playground;
    Scope _round{this};
};

}  // namespace velko::railroadtycoon
