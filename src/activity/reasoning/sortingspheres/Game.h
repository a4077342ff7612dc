#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::sortingspheres {

/// Deals a level, one of its group's racks in new colours and a new order, and holds the row of tubes and
/// the Retry button, which fails the level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void init(int level) override;
    void clearGame() override { _playGround->clearGame(); }

    const PlayGround& playGround() const { return *_playGround; }
    const Button& retryButton() const { return *_btnRetry; }

private:
    void build() override;
    void restartLevel();
    /// From a result until the next `init`, nothing may be played.
    void lock();

    std::vector<std::vector<Level>> _levels = readLevels();
    Ptr<PlayGround> _playGround;
    Ptr<Button> _btnRetry;
};

}  // namespace velko::sortingspheres
