#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::vovivizizi {

inline constexpr int NO_LEVELS = 5;

/// Shows one board a level, picked at random from the level's own, as large as the screen below the
/// dashboard lets it be. The board reports the level won; nothing else is reported.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;

    int level() const { return _level; }
    const std::vector<std::vector<Layout>>& groups() const { return _groups; }
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;

    std::vector<std::vector<Layout>> _groups;
    int _level = 1;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::vovivizizi
