#pragma once

#include "Food.h"
#include "engine/display/Shape.h"

namespace velko::chefslash {

/// A food on the origin: takes the player's strokes, has them judged and shows the pieces. It bubbles
/// `UPDATE_SCORE` for a refused cut, and `LEVEL_COMPLETE` with the score once the pieces have parted.
class PlayGround : public Node {
public:
    /// Of the area that takes touches.
    explicit PlayGround(Size size) : _size(size) {}

    /// Serves a whole food, by texture name, to be cut into 2, 3 or 4 pieces.
    void init(std::string_view source, int requiredPieces);

    const Food& food() const { return *_food; }
    int requiredPieces() const { return _requiredPieces; }
    bool drawable() const { return _drawable; }

private:
    void build() override;
    void beginStroke(Point at);
    void extendStroke(Point to);
    void endStroke(Point at);
    void dropStroke();
    void redraw();
    void drawEnd(Point at);
    void onSlash();
    void showPieces(const std::vector<Piece>& pieces);
    void resetDrawing();

    Size _size;
    Texture _picture;
    std::optional<Food> _food;
    int _requiredPieces = 2;
    bool _drawable = false;
    std::vector<Cut> _cuts;
    std::optional<Cut> _stroke;  ///< the one under the finger
    Ptr<Node> _dish;
    Ptr<Shape> _drawing;
};

}  // namespace velko::chefslash
