#pragma once

#include <algorithm>
#include <vector>

namespace velko {

/// The tiles that a piece covers: its first column and row, and how many of each.
struct Footprint {
    int col = 0;
    int row = 0;
    int cols = 1;
    int rows = 1;

    int lastCol() const { return col + cols - 1; }
    int lastRow() const { return row + rows - 1; }
};

/// Whether a piece must stand behind another in a world that is seen from the front.
inline bool behindByRow(const Footprint& piece, const Footprint& other) {
    return piece.row < other.lastRow();
}

/// Whether a piece must stand behind another on an isometric board.
inline bool behindIsometrically(const Footprint& piece, const Footprint& other) {
    return piece.col <= other.lastCol() && piece.row <= other.lastRow();
}

/// Orders pointers to pieces that have a `footprint`, the backmost first. "Behind" is no strict ordering, so
/// this is not a library sort: each piece in turn goes before the first one placed that it must stand behind.
template <class Piece>
void sortByDepth(std::vector<Piece>& pieces, bool (&behind)(const Footprint&, const Footprint&)) {
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        const auto hides = [&](const Piece& other) { return behind((*piece)->footprint, other->footprint); };
        std::rotate(std::find_if(pieces.begin(), piece, hides), piece, piece + 1);
    }
}

}  // namespace velko
