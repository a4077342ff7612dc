#pragma once

#include "PlayGround.h"

namespace velko::vizuzeriva {

/// The groups of layouts of the data file, in order: the first serves level 1. Every layout is checked as it
/// is read, and a group without one is refused.
std::vector<std::vector<Board>> readLayouts();

/// Lays one layout of the level's group out on the board, in the middle of the screen below the dashboard;
/// the board answers drags from the start of the level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int /*level*/) override { _playground->start(); }

    std::vector<std::vector<Board>> _layouts;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::vizuzeriva
