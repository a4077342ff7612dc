#pragma once

#include <optional>
#include <vector>

#include "engine/Grid.h"

namespace velko::dotsboxes {

/// Who drew a link, or took a box.
enum class Side { none, player, ai };

/// A link between a dot, counted from the top left as a cell of the dot grid, and its neighbour one way.
struct Link {
    Cell from;
    Direction direction = Direction::right;

    Cell to() const { return from.neighbor(direction); }
    bool isHorizontal() const { return velko::isHorizontal(direction); }
};

/// A board of dots: the links drawn, the boxes taken, and the computer's choice of link. A box is named by
/// its top-left dot.
class Board {
public:
    Board(int rows, int cols);

    int rows() const { return _rows; }
    int cols() const { return _cols; }
    int boxCount() const { return (_rows - 1) * (_cols - 1); }
    /// Whether both its dots lie on the board.
    bool contains(const Link& link) const;
    Side drawnBy(const Link& link) const;
    Side owner(Cell box) const { return _boxes[box]; }
    int boxesOf(Side side) const;
    bool isFull() const { return boxesOf(Side::player) + boxesOf(Side::ai) == boxCount(); }
    /// The sides of a box that are drawn, 0 to 4.
    int sidesOf(Cell box) const;

    /// The boxes that the link would close, in the order in which they are given to its side.
    std::vector<Cell> boxesClosedBy(const Link& link, Side side) const;
    /// Draws the link, and gives the boxes it closes to its side; returns them in that order.
    std::vector<Cell> draw(const Link& link, Side side);
    /// The computer's link: one that closes a box if there is one, else a side of a box with as few sides
    /// drawn as can be. None when every link is drawn.
    std::optional<Link> aiChoice() const;
    /// Every link not drawn yet.
    std::vector<Link> openLinks() const;

private:
    /// Links are kept by their left or upper dot, in `_across` and `_down`.
    static Cell keyOf(const Link& link);
    /// The box on one side of a link: for a horizontal link, above (`first`) or below; for a vertical one,
    /// left or right.
    std::optional<Cell> boxBeside(const Link& link, bool first) const;

    int _rows;
    int _cols;
    Grid<Side> _across;
    Grid<Side> _down;
    Grid<Side> _boxes;
};

}  // namespace velko::dotsboxes
