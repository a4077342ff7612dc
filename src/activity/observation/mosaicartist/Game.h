#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::mosaicartist {

/// The mosaics of the data file, read once for the title, the tutorial and the play.
struct Plans {
    std::vector<std::vector<Plan>> byPosition = readPlans(dataXML());
};

/// One mosaic a level, centred with its tray under the dashboard. Level 0 is the tutorial's.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;
    void clearGame() override { _playground->clear(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;

    Ptr<PlayGround> _playground;
};

}  // namespace velko::mosaicartist
