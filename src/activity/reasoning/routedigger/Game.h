#pragma once

#include "Level.h"
#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::routedigger {

/// The play view: the playground of one level and the Retry button beside it. A level is built, and its balls
/// fall, as soon as it is prepared; `init` lets the player dig. The goal reports a success 2 s after it is
/// reached, the Retry button a failure at once.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Levels past the table repeat the last.
    void prepare(int level) override;
    void clearGame() override { _playGround->clearGame(); }

    int level() const { return _level; }
    const std::vector<Level>& levels() const { return _levels; }
    /// The level being played.
    const Level& plan() const { return _levels.at(std::min(_level, int(_levels.size())) - 1); }
    const PlayGround& playGround() const { return *_playGround; }
    PlayGround& playGround() { return *_playGround; }
    const Button& retryButton() const { return *_btnRetry; }

private:
    void build() override;
    void init(int level) override;
    void retry();

    std::vector<Level> _levels;
    int _level = 1;
    Ptr<PlayGround> _playGround;
    Ptr<Button> _btnRetry;
};

}  // namespace velko::routedigger
