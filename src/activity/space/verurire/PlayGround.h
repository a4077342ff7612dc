#pragma once

#include "Board.h"
#include "engine/display/Image.h"

namespace velko::verurire {

inline constexpr int TILE_SIZE = 128;
inline constexpr double UNCONNECTED_ALPHA = 0.6;

/// Where the middle of a flower of each type stands inside its cell, from the cell's top-left corner.
inline constexpr std::array<Point, MAX_PAIRS> OFFSETS{{{65, 48}, {65, 62}, {65, 45}, {65, 58}, {62, 55}}};

/// Where a flower or pipe of a type stands on a board whose cell (0, 0) has its corner at the origin.
Point flowerSpot(Cell cell, int type);

/// The board's view: ground tiles, flowers and the flower trails drawn on them. A touch on it goes down on a
/// flower, drags through neighbouring tiles and lifts; it reports the level solved at the end of the touch
/// that leaves every pair joined and no tile empty.
class PlayGround : public Node {
public:
    /// Lays the board out; whether it takes touches is left to its owner.
    void init(const Board& board);
    /// Centres the board, with the room that its trails may take, below the dashboard, shrunk to fit its
    /// height there: ten columns fill the width.
    void fitBelowDashboard();
    /// The ground tiles with room for a flower of any kind on any of them, in the board's own space.
    Rect extent() const;
    const Board& board() const { return _board; }
    /// The cell under a point of the board's space, which may lie outside the grid.
    static Cell cellAt(Point at);
    /// The middle of a cell on the stage.
    Point stageCenter(Cell cell) const;

private:
    void build() override;
    void onTouch(Point at, bool began);
    void onTouchEnded();
    void show();
    void sortFlowersByDepth();
    Ptr<Image> addFlower(Cell cell, int type, double alpha);

    Board _board;
    std::vector<Texture> _flowerTextures;
    Ptr<Node> _tiles;
    Ptr<Node> _flowers;
    /// The flower or pipe image of each cell, if any.
    Grid<Ptr<Image>> _images;
};

}  // namespace velko::verurire
