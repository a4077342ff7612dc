#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::icerink {

/// The board, fitted to the screen, and the retry button, which fails the level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Draws one of the level's puzzles at random.
    void prepare(int level) override;
    void init(int level) override;
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }
    const Button& retryButton() const { return *_btnRetry; }

private:
    void build() override;

    std::vector<std::vector<Rink>> _levels = readLevels();
    Ptr<PlayGround> _playground;
    Ptr<Button> _btnRetry;
};

}  // namespace velko::icerink
