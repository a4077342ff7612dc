/*
 * Reads how the picture is cut and converts between cells and design units. Sets are checked while
 * they are read, so later code can count on pieces that fill the grid exactly. dropCell() and
 * centerOn() are inverse for a cell on the grid.
 */
#include "Cut.h"

#include <cmath>
#include <set>

#include "app/util/Strings.h"
#include "engine/assets/DataError.h"

namespace velko::pictureblock {

Cut Cut::parse(std::string_view text) {
    const std::vector<std::string> values = split(text, ',');
    if (values.size() != 4) throw DataError("a block needs four numbers: " + std::string(text));
    std::vector<int> numbers;
    for (const std::string& value : values) {
        const std::optional<int> number = parseInt(value);
        if (!number) throw DataError("a block holds something other than a number: " + std::string(text));
        numbers.push_back(*number);
    }
    const Cut cut{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (cut.c1 < 1 || cut.r1 < 1 || cut.c2 > COLUMNS || cut.r2 > ROWS || cut.c1 > cut.c2 || cut.r1 > cut.r2) {
        throw DataError("a block lies outside the grid: " + std::string(text));
    }
    return cut;
}

Cell Cut::span(int orientation) const {
    const Cell upright{c2 - c1 + 1, r2 - r1 + 1};
    // An odd number of quarter turns swaps the sides: 2 by 1 becomes 1 by 2.
    return orientation % 2 == 0 ? upright : Cell{upright.row, upright.col};
}

Rect Cut::area() const {
    const Cell size = span(0);
    // The cut 2,1,3,1 gives x 130, y 0, width 260 and height 130.
    return {(c1 - 1.0) * BLOCK_SIZE, (r1 - 1.0) * BLOCK_SIZE, size.col * 1.0 * BLOCK_SIZE,
            size.row * 1.0 * BLOCK_SIZE};
}

std::vector<std::vector<Cut>> readPieceSets(XmlNode data) {
    std::vector<std::vector<Cut>> sets;
    for (const XmlNode set : data.children("pieceset")) {
        std::vector<Cut> cuts;
        std::set<Cell> covered;
        for (const XmlNode block : set.children("block")) {
            const Cut cut = Cut::parse(block.text());
            cuts.push_back(cut);
            for (int col = cut.c1; col <= cut.c2; ++col) {
                for (int row = cut.r1; row <= cut.r2; ++row) {
                    if (!covered.insert({col, row}).second) throw DataError("the blocks of a set overlap");
                }
            }
        }
        // Every cell is inside the grid and counted once, so the full count of 16 proves that no
        // gap is left.
        if (std::ssize(covered) != COLUMNS * ROWS) throw DataError("the blocks of a set leave cells out");
        sets.push_back(std::move(cuts));
    }
    if (sets.empty()) throw DataError("the data file has no piece set");
    return sets;
}

std::optional<Cell> dropCell(Point center, Cell span) {
    const auto cellAt = [](double middle, int cells) {
        // Cutting toward zero favours the grid at its left and top edges: a corner at -65.5
        // becomes -65 and still rounds to cell 0, where -66 gives -1 and is refused.
        const double corner = std::trunc(middle - cells * BLOCK_SIZE / 2.0);
        // For a piece two cells wide with its centre at 200, the corner is 70 and the cell 1; at
        // 190 the corner is 60 and the cell 0.
        return static_cast<int>(std::floor(corner / BLOCK_SIZE + 0.5));
    };
    const Cell cell{cellAt(center.x, span.col), cellAt(center.y, span.row)};
    if (cell.col < 0 || cell.col >= COLUMNS || cell.row < 0 || cell.row >= ROWS) return std::nullopt;
    return cell;
}

Point centerOn(Cell cell, Cell span) {
    return Point{cell.col + span.col / 2.0, cell.row + span.row / 2.0} * BLOCK_SIZE;
}

}  // namespace velko::pictureblock
