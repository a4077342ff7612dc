#pragma once

#include "Board.h"
#include "engine/display/Node.h"

namespace velko::koreanomok {

/// Spacing of the ruled lines, in board units.
inline constexpr double TILE_SIZE = 50;
/// Side of a stone.
inline constexpr double DOL_SIZE = 48;
/// The point nearest to where a touch on the board ended; it may lie off the grid.
inline constexpr Event<Cell> TILE_SELECT{"tile_select"};

/// The lines a board of the current screen's height has: 25 across and as many down as fit under the
/// dashboard. The points are where they cross, one line in from every edge.
int lineRows();

/// The drawn board: pale wood in a rim, ruled in black, stones on the crossings. It reports where a touch
/// ended and closes itself to touches until it is opened again.
class PlayGround : public Node {
public:
    static constexpr int COLS_OF_LINES = COLS + 1;

    /// A board of play's width, or a narrower one for a picture.
    explicit PlayGround(int rows = lineRows(), int cols = COLS_OF_LINES) : _rows(rows), _cols(cols) {}

    int rows() const { return _rows; }
    int cols() const { return _cols; }
    Size size() const { return {TILE_SIZE * cols(), TILE_SIZE * rows()}; }
    /// A point's crossing, in board units.
    static Point centerOf(Cell cell) { return {TILE_SIZE * (cell.col + 1), TILE_SIZE * (cell.row + 1)}; }
    Point stagePointOf(Cell cell) const { return toStage(centerOf(cell)); }
    /// The point nearest to a place in board units; halfway goes right or down.
    static Cell cellAt(Point local);

    /// The player's stone for side 1, else the computer's.
    void addStone(Cell cell, int side);
    void clear();
    int stonesShown() const;

private:
    void build() override;

    int _rows;
    int _cols;
    Ptr<Node> _stones;
};

}  // namespace velko::koreanomok
