#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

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
    /// Lays the backing board under the mosaic and the tray under its loose tiles.
    void frame(const Plan& plan, double scale);

    Ptr<Image> _board;
    Ptr<Image> _tray;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::mosaicartist
