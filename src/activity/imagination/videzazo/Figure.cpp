/*
 * Turns level data into grids of quarter flags and works out which quarters a set of placed pieces
 * covers. A figure and a piece share one form, a grid with four bits for each cell, so comparing
 * coverage with the figure is a plain comparison of grids. Pieces are written down at their first
 * turn, and coordsOf derives the other turns from that. Bad level data ends in a DataError while
 * it is being read, so later code can index without checking again.
 */
#include "Figure.h"

#include <array>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::videzazo {
namespace {

// The first digit ends up in the highest bit: "1001" becomes 9, which is TOP | LEFT. Any other
// length or character is refused, so the result stays within 0 to 15.
Quarters parseQuarters(const std::string& digits) {
    if (digits.size() != 4 || digits.find_first_not_of("01") != std::string::npos) {
        throw DataError("\"" + digits + "\" is no set of four quarters");
    }
    Quarters quarters = 0;
    for (const char digit : digits) quarters = static_cast<Quarters>((quarters << 1) | (digit - '0'));
    return quarters;
}

// The data gives row before column while a Cell takes column first, so the swap happens here,
// together with the bounds check that must precede indexing.
Cell cellOf(int row, int col, const Figure& figure) {
    const Cell cell{col, row};
    if (!figure.contains(cell)) throw DataError("a cell lies outside its figure");
    return cell;
}

/// Rows top to bottom, at the first turn.
Grid<Quarters> firstCoords(int type) {
    // The first row sets the width, so the rows of a table must be equally long.
    const auto grid = [](std::vector<std::vector<const char*>> rows) {
        Grid<Quarters> coords(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
        for (int row = 0; row < coords.rows(); ++row) {
            for (int col = 0; col < coords.cols(); ++col) coords[{col, row}] = parseQuarters(rows[row][col]);
        }
        return coords;
    };
    switch (shapeOf(type)) {
        case Shape::mediumTriangle: return grid({{"1111", "1001"}, {"1001", "0000"}});
        case Shape::smallTriangle: return grid({{"0110", "0011"}});
        case Shape::parallelogram: return grid({{"1100", "1111", "0011"}});
        case Shape::largeTriangle:
            return grid({{"0000", "0110", "0011", "0000"}, {"0110", "1111", "1111", "0011"}});
        case Shape::square: return grid({{"0110", "0011"}, {"1100", "1001"}});
    }
    throw std::invalid_argument("no such piece");
}

// A quarter turn clockwise swaps width and height and also turns the flags inside each cell. The
// small triangle "0110", "0011" lying in one row becomes a column with "0011" above "1001".
Grid<Quarters> turnedCoords(const Grid<Quarters>& coords) {
    Grid<Quarters> turned(coords.rows(), coords.cols());
    for (const Cell cell : turned.cells()) {
        turned[cell] = velko::videzazo::turned(coords[{cell.row, coords.rows() - 1 - cell.col}]);
    }
    return turned;
}

}  // namespace

Figure parseFigure(std::string_view json) {
    const Json data = Json::parse(json, "a figure");
    const int rows = data["rows"].as<int>();
    const int cols = data["cols"].as<int>();
    if (rows < 1 || cols < 1) throw DataError("a figure has no cells");
    // Cells start out full, so the data lists just those that differ. The empties are applied
    // after the exceptions and win where both name a cell.
    Figure figure(cols, rows, FULL);
    for (const Json& exception : data["exceptions"].items()) {
        figure[cellOf(exception["row"].as<int>(), exception["col"].as<int>(), figure)] =
            parseQuarters(exception["coord"].text());
    }
    for (const Json& empty : data["empties"].items())
        figure[cellOf(empty[0].as<int>(), empty[1].as<int>(), figure)] = 0;
    return figure;
}

std::vector<std::vector<Figure>> readGroups() {
    std::vector<std::vector<Figure>> groups;
    for (const XmlNode group : dataXML().children("group")) {
        auto& figures = groups.emplace_back();
        for (const XmlNode level : group.children("level")) figures.push_back(parseFigure(level.text()));
        if (figures.empty()) throw DataError("a group has no figure");
    }
    if (groups.empty()) throw DataError("there is no group of figures");
    return groups;
}

Shape shapeOf(int type) {
    static constexpr std::array SHAPES{Shape::mediumTriangle, Shape::smallTriangle, Shape::smallTriangle,
                                       Shape::parallelogram,  Shape::largeTriangle, Shape::largeTriangle,
                                       Shape::square};
    // A type outside 0 to 6 makes at() throw std::out_of_range.
    return SHAPES.at(type);
}

Grid<Quarters> coordsOf(int type, int angle) {
    Grid<Quarters> coords = firstCoords(type);
    // The mask keeps the two lowest bits, so 5 turns count as 1 and -1 as 3.
    for (int turn = 0; turn < (angle & 3); ++turn) coords = turnedCoords(coords);
    return coords;
}

Figure coverage(const Figure& figure, const std::vector<std::pair<int, Placement>>& pieces) {
    Figure covered(figure.cols(), figure.rows(), 0);
    for (const auto& [type, placement] : pieces) {
        // A piece whose corner is off the figure adds nothing, even if some of its cells would
        // reach the grid.
        if (!figure.contains(placement.cell)) continue;
        const Grid<Quarters> coords = coordsOf(type, placement.angle);
        for (const Cell cell : coords.cells()) {
            const Cell at = placement.cell + cell;
            // Pieces may share a cell: 1100 from one and 0011 from another make 1111.
            if (covered.contains(at)) covered[at] |= coords[cell];
        }
    }
    return covered;
}

}  // namespace velko::videzazo
