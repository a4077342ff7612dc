#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::parkinglot {

/// One car park at a time, fitted below the dashboard; the tutorial's demo shows the sample car park.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void init(int level) override;
    void clearGame() override;

    const std::vector<CarPark>& levels() const { return _levels; }
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;

    std::vector<CarPark> _levels = readLevels();
    Ptr<PlayGround> _playground;
};

}  // namespace velko::parkinglot
