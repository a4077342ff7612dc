#pragma once

#include "PlayGround.h"
#include "engine/ui/Button.h"

namespace velko::fillit {

/// The ground, the board laid on its grid in a fenced lawn, and the Retry button, which gives the level up.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Draws one of the level's boards at random.
    void prepare(int level) override;
    void clearGame() override;

    const PlayGround& playGround() const { return *_playGround; }
    const Button& retryButton() const { return *_btnRetry; }

private:
    void build() override;
    /// Only the board's own lock: the activity and the tutorial keep the whole game's.
    void init(int level) override;
    void fenceLawn(Size size);

    std::vector<std::vector<Level>> _levels = readLevels();
    Ptr<Node> _lawn;
    Ptr<PlayGround> _playGround;
    Ptr<Button> _btnRetry;
};

}  // namespace velko::fillit
