/*
 * Cuts a picture into interlocking pieces. Each inner joint is settled once by chance, on the
 * piece above it or to its left, and the piece on the other side takes the opposite edge. The
 * covered rectangle and the outline are then worked out from the same rounded knob unit, so a tab
 * reaches just to the rectangle's rim.
 */
#include "activity/common/JigsawCut.h"

namespace velko {
namespace {

using Edge = PieceBorders::Edge;

/// Knobs are measured in whole eighths of the cell.
Point knobUnit(Size cellSize) {
    return {std::round(cellSize.width / 8), std::round(cellSize.height / 8)};
}

/// One side of a clockwise outline. Its knob is an arch from three to five units behind its start.
void drawSide(Path& path, Point from, Point to, Edge edge, Point unit) {
    if (edge != Edge::flat) {
        const Direction way = directionOf(to - from);
        const Point along = unitVector(way) * (isHorizontal(way) ? unit.x : unit.y);
        // The edge's number gives the bulge its sign: a blank is the same arch turned inward. In
        // an 80 by 80 cell, a tab on the top side leaves the line at x = 30, peaks 10 above it at
        // x = 40 and returns at x = 50.
        const Point bulge =
            unitVector(turned(way, -1)) * (isHorizontal(way) ? unit.y : unit.x) * static_cast<int>(edge);
        path.lineTo(from + along * 3)
            .quadTo(from + along * 3 + bulge, from + along * 4 + bulge)
            .quadTo(from + along * 5 + bulge, from + along * 5);
    }
    path.lineTo(to);
}

Rect cellOf(const PieceBorders& piece) {
    return {{piece.cell.col * piece.cellSize.width, piece.cell.row * piece.cellSize.height}, piece.cellSize};
}

}  // namespace

Rect PieceBorders::sourceRect() const {
    const Point unit = knobUnit(cellSize);
    const Rect body = cellOf(*this);
    // Only tabs widen the rectangle, as a blank stays within the cell. An 80 by 80 cell in column
    // 1 with a tab on its left starts at x = 70, not 80, and is 90 wide if its right side has
    // none.
    return Rect::between(body.origin() - Point{(left == tab) * unit.x, (top == tab) * unit.y},
                         body.at(BOTTOM_RIGHT) + Point{(right == tab) * unit.x, (down == tab) * unit.y});
}

Path PieceBorders::outline() const {
    const auto corners = cellOf(*this).translated(-sourceRect().origin()).corners();
    // Must keep the order of the corners, since side i runs from corner i to the next one; the
    // last side wraps round to the first corner.
    const std::array edges{top, right, down, left};
    Path path;
    path.moveTo(corners.front());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        drawSide(path, corners[i], corners[(i + 1) % corners.size()], edges[i], knobUnit(cellSize));
    }
    return path.close();
}

Grid<PieceBorders> calculatePieceBorders(int cols, int rows, Size cellSize, Random& random) {
    const auto anyKnob = [&] { return random.chance(0.5) ? Edge::blank : Edge::tab; };
    const auto fitting = [](Edge edge) { return static_cast<Edge>(-edge); };

    Grid<PieceBorders> pieces(cols, rows);
    for (const Cell cell : pieces.cells()) {
        // Starts all four edges flat, so those on the picture's rim, which no condition below
        // touches, stay flat.
        PieceBorders& piece = pieces[cell] = {cell, cellSize};
        // Relies on the cells coming row by row: the pieces above and to the left have already
        // drawn their edges. Negating turns a tab (1) into a blank (-1) and back.
        if (cell.row > 0) piece.top = fitting(pieces[cell.neighbor(Direction::up)].down);
        if (cell.col > 0) piece.left = fitting(pieces[cell.neighbor(Direction::left)].right);
        if (cell.row < rows - 1) piece.down = anyKnob();
        if (cell.col < cols - 1) piece.right = anyKnob();
    }
    return pieces;
}

}  // namespace velko
