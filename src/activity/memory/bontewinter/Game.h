#pragma once

#include <vector>

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::bontewinter {

/// The play view: a playground on which each preparation lays out the player's next alternative of a level,
/// starting it at once.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }
    /// All alternatives of all levels, as the data file gives them.
    const std::vector<std::vector<Level>>& levels() const { return _levels; }

private:
    void build() override;
    void addPlayGround();

    std::vector<std::vector<Level>> _levels;
    const Level* _current = nullptr;
    Ptr<PlayGround> _playground;
};

/// Reads the levels of the running game's data file.
std::vector<std::vector<Level>> readLevels();

}  // namespace velko::bontewinter
