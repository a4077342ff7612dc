#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::direvedevid {

/// The levels of the data file, in order.
std::vector<Level> readLevels();

/// Shows one field a level, as large as the screen below the dashboard lets it be. The field reports the
/// points of each line and the end of the level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;

    const std::vector<Level>& levels() const { return _levels; }
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;

    std::vector<Level> _levels;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::direvedevid
