#pragma once

#include <optional>

#include "engine/Grid.h"
#include "engine/display/Clip.h"

namespace velko::vodudazuvozu {

/// A cell of the board was touched.
inline constexpr Event<Cell> SELECT_TILE{"select_tile"};

/// The fox, which stands in its idle clip and walks in the other. Both are drawn facing left.
class Fox : public Node {
public:
    /// Walks facing left at 1 and mirrored, facing right, at -1.
    void walk(double xScale);
    void idle();
    bool isWalking() const { return _walk->visible(); }

private:
    void build() override;

    Ptr<Clip> _idle;
    Ptr<Clip> _walk;
};

/// The drawn board: hexagonal cells with bushes and the fox on them. It shows the rules' board and reports
/// the cell under a finger that lifts; it holds no rules of its own.
class PlayGround : public Node {
public:
    static constexpr double HEXA_WIDTH = 174;
    static constexpr double HEXA_HEIGHT = 200;
    /// From one row to the next; the rows overlap by the hexagons' points.
    static constexpr double SECTOR_HEIGHT = 150;
    /// Of a hexagon's slanted edge: 50 up over half a cell.
    static constexpr double GRADIENT = 50.0 / 87.0;
    static constexpr Seconds STEP_TIME = 1s;

    /// The top left corner of the cell's picture, in the board's own units.
    static Point cornerOf(Cell cell);
    static Point centerOf(Cell cell);
    /// The cell under a point of the board's own units, which may lie outside the board.
    static Cell cellAt(Point local);
    /// Of a board of that many cells.
    static Size sizeOf(int cols, int rows);

    /// Lays an empty board out, the fox taken off it.
    void init(int cols, int rows);
    void addWall(Cell cell);
    /// Puts the fox on the cell, above every bush drawn so far.
    void addFox(Cell cell);
    /// Walks the fox one step, facing the way it goes.
    void move(Cell from, Cell to);

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    const Fox* fox() const { return _fox.get(); }

private:
    void build() override;
    void onTouchEnded(Point local);

    int _cols = 0;
    int _rows = 0;
    Ptr<Node> _tiles;
    Ptr<Node> _walls;
    Ptr<Fox> _fox;
};

}  // namespace velko::vodudazuvozu
