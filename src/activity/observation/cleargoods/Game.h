#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::cleargoods {

/// One unit of shelves a level, larger as the levels rise, that slides in from above and away upwards once it
/// has been cleared.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void slideOut();

    Ptr<PlayGround> _playground;
};

}  // namespace velko::cleargoods
