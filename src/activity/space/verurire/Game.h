#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::verurire {

/// The groups of boards of the data file, in order: the n-th serves level n. Every board is checked as it is
/// read, and a group without one is refused.
std::vector<std::vector<Board>> readBoards();

/// Lays one board of the level's group out below the dashboard, shrunk to fit the height; the board takes
/// touches from the start of the level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int /*level*/) override { _playground->setTouchable(true); }

    std::vector<std::vector<Board>> _boards;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::verurire
