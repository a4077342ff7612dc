#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::foodtruck {

/// The food truck at play: each level deals the next kind of food, and five right serves win it.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals the next kind of food; the level number plays no other part.
    void prepare(int level) override;
    void clearGame() override { _playground->clear(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int /*level*/) override { _playground->showProblem(); }

    Ptr<PlayGround> _playground;
};

}  // namespace velko::foodtruck
