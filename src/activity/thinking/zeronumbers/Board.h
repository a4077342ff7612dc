#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Grid.h"
#include "engine/assets/XmlNode.h"

namespace velko::zeronumbers {

/// A number on the board, at its row and column counted from the top left.
struct Block {
    int row = 0;
    int col = 0;
    int value = 0;

    bool operator==(const Block&) const = default;
};

/// A level of the data file: the board's size and its blocks, in the order that they are listed.
struct Level {
    int rows = 0;
    int cols = 0;
    std::vector<Block> blocks;

    /// From its JSON text. Throws a `DataError` at a block off the board, a second block on one cell or a
    /// number below 1.
    static Level parse(std::string_view text);
    /// Every `level` element of the data file, in order.
    static std::vector<Level> readAll(XmlNode data);
};

/// A swipe of the block on a cell towards a neighbour.
struct Sweep {
    Cell from;
    Direction direction = Direction::right;
};

/// The rules of sweeping one block onto its neighbour: two equal numbers vanish, two others become their sum
/// on the neighbour's cell. A board is cleared when no number is left.
class Sweeps {
public:
    /// The numbers of the cells row by row, 0 where there is none.
    using State = std::vector<int>;
    using Move = Sweep;

    explicit Sweeps(const Level& level) : _rows(level.rows), _cols(level.cols) {}

    State start(const Level& level) const;
    std::vector<Sweep> moves(const State& state) const;
    State apply(const State& state, const Sweep& sweep) const;
    bool isSolved(const State& state) const;

    /// The cell that a sweep reaches, if it lies on the board.
    std::optional<Cell> target(const Sweep& sweep) const;

private:
    int index(Cell cell) const { return cell.row * _cols + cell.col; }

    int _rows;
    int _cols;
};

}  // namespace velko::zeronumbers
