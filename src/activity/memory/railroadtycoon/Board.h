#pragma once

#include <optional>
#include <span>
#include <vector>

#include "activity/common/Astar.h"
#include "engine/Random.h"

namespace velko::railroadtycoon {

/// The board of one level. `map` holds the train's cell (in the first column), the home's (in the last) and
/// then the blocks: first a wall in each inner column, from the left, then the others.
struct Layout {
    int cols = 0;
    int rows = 0;
    std::vector<Cell> map;

    Cell train() const { return map.at(0); }
    Cell home() const { return map.at(1); }
    std::span<const Cell> blocks() const { return std::span(map).subspan(2); }
    bool isBlock(Cell cell) const;
    bool contains(Cell cell) const {
        return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows;
    }
};

/// The board that the title and the tutorial show: 5 × 5, the train at the bottom left, the home at the top
/// right.
Layout tutorialLayout();

/// Columns and rows of a level's board; from level 6 on, 9 × 6.
Cell boardSizeOf(int level);
/// Blocks of a level, walls included.
int blocksOf(int level);

/// The search grid over a board's cells: grass, or a wall that a route crosses only at a great price.
class Grid : public ISearchable {
public:
    static constexpr double COST_GRASS = 1;
    static constexpr double COST_WALL = 10000;

    /// All grass.
    void initialize(int cols, int rows);
    void setWalls(std::span<const Cell> cells);
    bool isWall(Cell cell) const { return _walls[cell]; }
    /// Without diagonal steps; nothing if the search ran out of time.
    std::optional<Route> search(Cell from, Cell to) const;

    int cols() const override { return _walls.cols(); }
    int rows() const override { return _walls.rows(); }
    /// The prices of both cells.
    double transitionCost(Cell from, Cell to) const override { return costOf(from) + costOf(to); }

private:
    double costOf(Cell cell) const { return isWall(cell) ? COST_WALL : COST_GRASS; }

    velko::Grid<bool> _walls;
};

/// Draws a level's board: train and home in different rows, a wall in each inner column, and the other
/// blocks off a route that joins the two, so that a track that crosses no block always exists.
Layout layOut(int level, Random& random = rng());

/// How a piece of track lies in its cell, by the sides it joins. Straight: 0 joins left and right, 1 top and
/// bottom. Bend: 0 joins top and right, 1 right and bottom, 2 bottom and left, 3 left and top.
struct Piece {
    bool bend = false;
    int quarterTurns = 0;

    bool operator==(const Piece&) const = default;
};

/// The piece in a cell entered from `before`: straight along that step, or, when it leaves towards `after`
/// at a right angle, the bend between the two.
Piece pieceIn(Cell cell, Cell before, std::optional<Cell> after = {});

/// The rules of drawing one track from the train to the home, or the other way, in one drag. Only cells
/// beside the track's end take a new piece; going back over the track cuts it back; the track is complete
/// when its last piece lies beside the other end.
class Railway {
public:
    enum class End { train, home };
    enum class Step { none, laid, cutBack, completed };

    explicit Railway(Layout layout = tutorialLayout());

    const Layout& layout() const { return _layout; }
    Cell cellOf(End end) const { return end == End::train ? _layout.train() : _layout.home(); }
    std::optional<End> endAt(Cell cell) const;
    /// The end that the track was drawn from, if one was.
    std::optional<End> from() const { return _from; }
    bool isDrawing() const { return _drawing; }
    bool isConnected() const { return _connected; }
    /// The cells of the track, the first beside the end it was drawn from.
    const std::vector<Cell>& pipes() const { return _pipes; }
    /// The piece of each cell of the track, in order.
    std::vector<Piece> pieces() const;
    /// Which way an end's outlet faces, or nothing while it is closed.
    std::optional<Direction> outletOf(End end) const;

    /// A touch begins there: on either end, it erases the track and starts a new one from that end.
    bool begin(Cell cell);
    /// The finger has come to a cell of the board.
    Step enter(Cell cell);
    /// The finger has left the board: the track is erased.
    void leave();
    /// The finger has lifted; the pieces stay.
    void release() { _drawing = false; }
    /// The cells of a complete track that lie on blocks.
    std::vector<Cell> blockedPipes() const;

private:
    void erase();
    Cell endOfTrack() const { return _pipes.empty() ? cellOf(*_from) : _pipes.back(); }

    Layout _layout;
    std::optional<End> _from;
    std::vector<Cell> _pipes;
    bool _drawing = false;
    bool _connected = false;
};

}  // namespace velko::railroadtycoon
