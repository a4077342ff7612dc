#pragma once

#include "Board.h"
#include "Bug.h"
#include "activity/common/JigsawPiece.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::darozuvari {

/// A picture whose border is laid, with its other pieces loose at both sides and a ladybug on its empty
/// middle. Every piece put in place is a right step and sends the bug to a free neighbouring cell; one
/// dropped on the bug is a wrong step. The level is complete when the bug can go nowhere.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Lays the border and sets the bug down, with the next picture.
    void prepare(int level) override;

    const Cut& cut() const { return _cut; }
    const Board& board() const { return _board; }
    const Bug& bug() const { return *_bug; }
    /// The loose pieces, and those that were placed, in the order they were laid out.
    const std::vector<Ptr<JigsawPiece>>& pieces() const { return _pieces; }
    /// Where a piece fits, in the game's space.
    Point homeOf(const JigsawPiece& piece) const {
        return _playground->toSpace(*this, piece.sourceRect().origin());
    }
    /// Whether a piece can be picked up now.
    bool isWaiting() const { return _playground->touchable() && isPlaying(); }
    /// The frame round the picture, on the stage.
    Rect trayBounds() const { return _tray->stageBounds(); }
    /// Scored drops on this board.
    int moves() const { return _moves; }

private:
    void build() override;
    /// Lays the loose pieces out beside the board.
    void init(int level) override;
    void addLoosePiece(JigsawPiece& piece);
    std::optional<Point> judgeDrop(JigsawPiece& piece);
    void onPieceLocated(JigsawPiece& piece);
    void step(Cell to);
    void placeDirectionMarks();
    void countMove(Result result);

    Ring<std::string> _sourceList;
    Cut _cut = DIMENSIONS.front();
    Board _board{1, 1};
    std::vector<Ptr<JigsawPiece>> _pieces;
    Ptr<Bug> _bug;
    Ptr<Image> _picture;
    Ptr<Image> _tray;
    int _moves = 0;
    Scope _round{this};

    Ptr<Image> _garden;  ///< flowers round the board, in their own colours
    Ptr<Node> _playground;
    Ptr<Node> _boardLayer;   ///< the border and the pieces placed
    Ptr<Node> _marks;        ///< arrows over the cells that the bug can reach
    Ptr<Node> _piecesLayer;  ///< the loose pieces
};

}  // namespace velko::darozuvari
