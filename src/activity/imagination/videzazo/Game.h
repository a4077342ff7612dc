#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::videzazo {

/// Draws each level's figure, centred below the dashboard, on a board that lasts until the play is recorded.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Level 1 takes the first group's figure, level 2 the second's, and every later level the third's;
    /// within a group, one at random.
    void prepare(int level) override;
    void init(int level) override;
    /// A fresh board: an empty figure and the seven pieces at their first turn.
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }
    PlayGround& playground() { return *_playground; }

private:
    void build() override;

    std::vector<std::vector<Figure>> _groups = readGroups();
    Ptr<PlayGround> _playground;
};

}  // namespace velko::videzazo
