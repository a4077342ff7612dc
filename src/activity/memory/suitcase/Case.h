#pragma once

#include "engine/Grid.h"
#include "engine/display/FlipCard.h"
#include "engine/display/Image.h"

namespace velko::suitcase {

/// The left half of an open suitcase, hinged on its right edge at the half's origin: inside, a floor of
/// cells of 128 units with partitions between them and a frame round them; outside, its shell. Turned over
/// the hinge, it lies on the right half with the shell up.
class LeftCase : public FlipCard {
public:
    static constexpr double TILE_SIZE = 128;
    static constexpr double FRAME = 10;

    LeftCase(int cols, int rows) : LeftCase(cols, rows, Hinge::right) {}

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    Size size() const { return {_cols * TILE_SIZE + 2 * FRAME, _rows * TILE_SIZE + 2 * FRAME}; }
    /// The floor's cells, as the inside face shows them.
    Node& floor() const { return *_floor; }
    /// The cell under a point of the stage, if it lies on the floor.
    std::optional<Cell> cellAt(Point onStage) const;

    /// Puts a thing on a cell, taking it from wherever it was, and hides the marker.
    void addItem(Ptr<Node> item, Cell cell);
    void showMarker(Cell cell);

protected:
    enum class Hinge { left, right };

    LeftCase(int cols, int rows, Hinge hinge) : _cols(cols), _rows(rows), _hinge(hinge) {}
    void build() override;

private:
    /// A face of the half's full size, lying on the side of the hinge that its half lies on.
    Ptr<Node> addFace(Node& side, Hinge hinge);

    int _cols;
    int _rows;
    Hinge _hinge;
    Ptr<Node> _floor;
    Ptr<Node> _items;
    Ptr<Image> _marker;
};

/// The right half, hinged on its left edge. It never turns.
class RightCase : public LeftCase {
public:
    RightCase(int cols, int rows) : LeftCase(cols, rows, Hinge::left) {}
};

}  // namespace velko::suitcase
