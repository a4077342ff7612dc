#pragma once

#include "Figure.h"
#include "engine/display/Node.h"

namespace velko::videzazo {

/// The side of a cell, in design units.
inline constexpr int TILE_SIZE = 80;

/// One tangram piece, turned by quarter turns about its position, which is the middle of its box.
class Piece : public Node {
public:
    explicit Piece(int type);

    int type() const { return _type; }
    int angle() const { return _angle; }
    /// For the current turn.
    const Grid<Quarters>& coords() const { return _coords; }

    /// A quarter turn clockwise.
    void rotate();
    /// Whether the picture, not its transparent corners, lies under a point of the parent's space.
    bool covers(Point inParent);

private:
    void build() override;

    int _type;
    int _angle = 0;
    Grid<Quarters> _coords;
};

}  // namespace velko::videzazo
