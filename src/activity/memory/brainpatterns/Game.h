#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::brainpatterns {

/// One board a level, which slides in from above, shows its pattern for a moment that grows with its size,
/// and slides away below when it is done.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals a board above the screen, in place of one that may still be showing its pattern.
    void prepare(int level) override;
    void clearGame() override { _playground->clearGame(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;

    std::vector<Layout> _layouts;
    Ptr<PlayGround> _playground;
    Scope _round{this};
};

}  // namespace velko::brainpatterns
