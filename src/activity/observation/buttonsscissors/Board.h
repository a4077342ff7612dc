#pragma once

#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace velko {
class XmlNode;
}

namespace velko::buttonsscissors {

/// A piece of jeans as the data file lays it out: a button colour or `Board::EMPTY` for each cell.
struct Layout {
    int cols = 0;
    int rows = 0;
    /// How many colours it was made with; the rules do not read it.
    int types = 0;
    /// Row by row, top row first.
    std::vector<int> tiles;

    static Layout parse(std::string_view json);
};

/// The layouts of the data file's groups, by level from 1: the tutorial and level 1 use the first.
std::vector<std::vector<Layout>> readLayouts(XmlNode data);

/// The rules of cutting buttons off the jeans. A stroke starts on a button and selects the buttons of its
/// colour that it reaches along a row, a column or a diagonal through its first button, passing over empty
/// cells and its own colour only; lifted with two or more selected, it cuts them.
class Board {
public:
    static constexpr int EMPTY = -1;
    static constexpr int COLORS = 6;

    explicit Board(const Layout& layout);

    int cols() const { return _grid.cols(); }
    int rows() const { return _grid.rows(); }
    bool contains(Cell cell) const { return _grid.contains(cell); }
    /// The colour of the cell's button, or `EMPTY`.
    int at(Cell cell) const { return _grid[cell]; }
    const Grid<int>& grid() const { return _grid; }
    bool isCleared() const;
    /// Whether a colour has a single button left, which no stroke can ever cut.
    bool hasLoneButton() const;

    // A stroke. Cells outside the grid are the caller's to keep away.

    /// A button there becomes the stroke's origin; an empty cell starts nothing.
    void begin(Cell cell);
    /// The finger has entered another cell.
    void move(Cell cell);
    /// The finger is lifted: two or more selected buttons are cut, and returned.
    std::vector<Cell> end();
    /// Drops the stroke, cutting nothing.
    void cancel() { _selection.clear(); }
    /// The origin first; empty between strokes.
    const std::vector<Cell>& selection() const { return _selection; }
    bool isSelected(Cell cell) const;

    /// Every set of buttons that one stroke along a single line can cut, each set once, its cells in row
    /// order.
    std::vector<std::vector<Cell>> lineCuts() const;
    void cut(const std::vector<Cell>& cells);

private:
    void selectOriginOnly() { _selection.resize(1); }
    void updateCoordsIfPossible(Cell cell);
    /// Whether a button of another colour than the origin's lies on the way from the origin to the cell,
    /// the cell left out; and if not, selects the buttons of the origin's colour on the way and the cell.
    void selectAlong(Cell cell);

    Grid<int> _grid;
    std::vector<Cell> _selection;
    Cell _last;
};

}  // namespace velko::buttonsscissors
