#pragma once

#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/assets/XmlNode.h"

namespace velko::pictureblock {

inline constexpr int ROWS = 4;
inline constexpr int COLUMNS = 4;
/// The side of a cell of the grid, in design units.
inline constexpr int BLOCK_SIZE = 130;

/// The cells that one piece takes out of the grid: its top-left and bottom-right cell, both included,
/// counting from 1 as the data file does.
struct Cut {
    int c1 = 1, r1 = 1, c2 = 1, r2 = 1;

    /// Parses "c1,r1,c2,r2".
    static Cut parse(std::string_view text);

    /// The cell, from 0, on which its top-left cell belongs.
    Cell home() const { return {c1 - 1, r1 - 1}; }
    /// How many cells across and down it covers after `orientation` quarter turns.
    Cell span(int orientation) const;
    /// Where it lies in the picture, in design units from the grid's corner.
    Rect area() const;

    bool operator==(const Cut&) const = default;
};

/// The ways of cutting the grid that the data file offers, each a list of pieces that tile it.
std::vector<std::vector<Cut>> readPieceSets(XmlNode data);

/// The cell on which a piece's top-left cell comes to lie when it is let go with its centre at `center`,
/// measured from the grid's corner; none when that is off the grid. Only that cell is tested, so a piece
/// may jut out past the grid's right or bottom edge.
std::optional<Cell> dropCell(Point center, Cell span);
/// Where the centre of a piece lies when its top-left cell is on `cell`.
Point centerOn(Cell cell, Cell span);

}  // namespace velko::pictureblock
