#pragma once

#include "activity/common/MatchTable.h"

namespace velko::findtwins {

inline constexpr Size CARD_SIZE{141, 197};
inline constexpr int ROWS = 2;
inline constexpr int MOST_COLS = 6;

/// Where a dealt table must stand to lie in the middle of an area, in whole units.
Point cornerToCenter(const MatchTable& table, const Rect& area);

/// Two rows of pairs, one column wider with each level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override { _playground->clearGame(); }

    const MatchTable& playground() const { return *_playground; }

private:
    void build() override { _playground = add<MatchTable>(CARD_SIZE, "backcard"); }
    void init(int /*level*/) override { _playground->start(); }

    std::vector<Texture> _cardTextures = textures("card_");
    Ptr<MatchTable> _playground;
};

}  // namespace velko::findtwins
