#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::findme {

/// A crowd of ants walks about the field, eight more with each level; the player taps the one with a tie.
class Game : public BaseGame {
public:
    static constexpr int MAX_BODIES = 64;
    static constexpr int BODIES_PER_LEVEL = 8;

    using BaseGame::BaseGame;

    /// Deals the crowd of a level, without showing it.
    void prepare(int level) override;
    void stop() override;
    void clearGame() override { _playground->clearGame(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int /*level*/) override { _playground->start(); }

    Ptr<PlayGround> _playground;
};

}  // namespace velko::findme
