#pragma once

#include "Board.h"

namespace velko::oneliner {

/// A ghost that floats in its cell with a figure on its face. Its origin is its middle.
class Ghost : public Node {
public:
    /// A ghost's face fits in a square this large, centred on that point of the ghost picture.
    static constexpr double BOARD_SIZE = 96;
    static constexpr Point BOARD_CENTER{94, 90};

    Ghost(Cell cell, int level) : _cell(cell), _level(level) {}

    /// Shows a figure on the face.
    void init(const Figure& figure);
    /// Starts or stops bobbing up and down.
    void swing(bool on);

    int row() const { return _cell.row; }
    int col() const { return _cell.col; }
    Cell cell() const { return _cell; }
    int level() const { return _level; }

private:
    void build() override;

    Cell _cell;
    int _level;
    Ptr<Node> _body;
    Ptr<Board> _face;
    Scope _bobbing{this};
};

}  // namespace velko::oneliner
