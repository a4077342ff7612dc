#pragma once

#include "PlayGround2.h"
#include "app/view/base/BaseGame.h"

namespace velko::tilemaster {

/// The parasol board under the dashboard. Levels past the last entry repeat it.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override { _playground->clearGame(); }

    const PlayGround2& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;

    std::vector<LevelEntry> _entries = LevelEntry::readAll(dataXML());
    Ptr<PlayGround2> _playground;
};

}  // namespace velko::tilemaster
