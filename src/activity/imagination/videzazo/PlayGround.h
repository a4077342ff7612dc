#pragma once

#include <optional>

#include "Piece.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

namespace velko::videzazo {

/// A figure drawn on a grid, the seven pieces and the turn button. A piece that is let go, or turned, snaps
/// to the nearest cell corner inside the grid; when the pieces cover the figure exactly, they fly off and the
/// board bubbles a success. Its origin is the grid's top left corner.
class PlayGround : public Node {
public:
    /// Draws a figure, without pieces, in place of the last one; the pieces keep their turns.
    void init(const Figure& figure);
    /// Puts the turn button and the pieces in place, the pieces stacked at the right.
    void reveal();

    const Figure& figure() const { return _grid; }
    const Piece& piece(int type) const { return *_pieces.at(type); }
    const Button& rotateButton() const { return *_btnRotate; }
    /// Where each piece lies on the grid; none for a piece whose corner is outside it or off the board.
    std::optional<Placement> placementOf(int type) const;

private:
    void build() override;
    void pick(const Touch& touch);
    void drag(const Touch& touch);
    void drop();
    void checkLevelComplete();
    void flyOff();
    Cell nearestCorner(const Piece& piece) const;

    Figure _grid;
    std::vector<Ptr<Piece>> _pieces;
    Piece* _currPiece = nullptr;
    bool _dragging = false;
    Scope _round{this};
    Ptr<Quad> _board;
    Ptr<Node> _figureLayer;
    Ptr<Node> _pieceLayer;
    Ptr<Button> _btnRotate;
};

}  // namespace velko::videzazo
