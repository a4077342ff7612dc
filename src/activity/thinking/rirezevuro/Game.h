#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::rirezevuro {

/// The tube board of a level, scaled to the height below the dashboard; it slides in from the right as it is
/// prepared and out to the left a second after it is cleared. The tutorial's board is the first of level 1,
/// larger and still, and it counts the blue pair joined as its right step.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    const PlayGround& playground() const { return *_playground; }
    /// The first board of level 1, which the title and the tutorial show.
    const TrailBoard& firstBoard() const { return _levels.front().front(); }

private:
    void build() override;
    void init(int /*level*/) override { _playground->setTouchable(true); }
    void place();
    void onConnect(int type);
    void onClear();

    std::vector<std::vector<TrailBoard>> _levels;
    Ptr<PlayGround> _playground;
    Scope _slide{this};
};

}  // namespace velko::rirezevuro
