#pragma once

#include "Board.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::collapse {

/// The side of a cell, in units.
inline constexpr int TILE_SIZE = 96;

/// The wall of gifts, standing on the bottom of the screen. Each tap is answered in turn: the gifts go, those
/// above fall and the columns close up before the next tap counts. It reports each group taken as a step
/// worth its size, a lone gift as a failure before it goes, and an emptied wall as a success.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void clearGame() override;

    const Board& board() const { return _board; }
    /// Whether a tap would count now.
    bool takesTaps() const { return isPlaying() && !_busy; }
    /// Where the middle of a cell lies on the stage.
    Point stageSpotOf(Cell cell) const;

private:
    void build() override;
    /// Deals a wall with one kind more than the level, as far as there are pictures.
    void init(int level) override;
    void onTap(Point point);
    void removeItems(const std::vector<Cell>& group);
    void slide(const std::vector<Move>& moves);
    void closeColumns();
    void checkLevelEnd();
    void removeGifts();

    std::vector<Texture> _itemTextures{textures("item_")};
    Board _board;
    Grid<Ptr<Image>> _gifts{COLS, ROWS};
    Ptr<Node> _wall;
    bool _busy = false;
    Scope _round{this};
};

}  // namespace velko::collapse
