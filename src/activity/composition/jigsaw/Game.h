#pragma once

#include "Puzzle.h"
#include "activity/common/JigsawPiece.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::jigsaw {

/// Shows a picture whole, takes away all its pieces but one, and offers them again one at a time. Each drop
/// is a step, right if the piece lands near its home; the last piece completes the level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Each call takes the next picture.
    void prepare(int level) override;
    void init(int level) override;
    void stop() override;

    /// Row by row.
    const Grid<Ptr<JigsawPiece>>& pieces() const { return _pieces; }
    /// The piece that is waiting to be put in place, or null.
    const JigsawPiece* offered() const { return _currPiece; }
    Point homeOf(const JigsawPiece& piece) const {
        return _baseImage->position() + piece.sourceRect().origin();
    }

private:
    void build() override;
    void addPiece(const PieceBorders& borders);
    void showNextPiece();
    std::optional<Point> judgeDrop(JigsawPiece& piece);
    void onPlaced(JigsawPiece& piece);
    std::size_t placedCount() const { return _piecesContainer->children().size(); }

    Ring<std::string> _sourceList;
    Grid<Ptr<JigsawPiece>> _pieces;
    std::vector<Cell> _pieceOrder;
    JigsawPiece* _currPiece = nullptr;
    Scope _round{this};

    Ptr<Image> _baseImage;
    Ptr<Node> _guide;
    Ptr<Node> _piecesContainer;  ///< the pieces that are in place
    Ptr<Node> _playground;       ///< the others
};

}  // namespace velko::jigsaw
