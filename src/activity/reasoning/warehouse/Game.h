#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::warehouse {

inline constexpr int NO_LEVELS = 7;

/// All maps of the data file, from easy to hard.
std::vector<Board> readMaps();

/// Chooses one map for each level, which a replay keeps, and holds the board and the undo button.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;

    const PlayGround& playGround() const { return *_playGround; }

private:
    void build() override;

    std::vector<Board> _candidates;
    Ptr<PlayGround> _playGround;
};

}  // namespace velko::warehouse
