#pragma once

#include "Board.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::fourdiscs {

inline constexpr double TILE_SIZE = 128;
inline constexpr Size BOARD_SIZE{COLS * TILE_SIZE, ROWS* TILE_SIZE};
/// True when the computer's turn begins, false when it or the level ends.
inline constexpr Event<bool> AI_THINKING{"ai_thinking"};

/// The centre of a cell, in board units.
constexpr Point centerOf(Cell cell) {
    return {cell.col * TILE_SIZE + TILE_SIZE / 2, cell.row * TILE_SIZE + TILE_SIZE / 2};
}

/// The board on the screen: discs fall behind a wall of tiles with round openings. A touch that ends drops
/// the player's disc into the column under it; the computer answers at once. The level's end bubbles up as
/// `LEVEL_COMPLETE`, half a second after the last disc has landed: a draw when the board fills up.
class PlayGround : public Node {
public:
    /// Seconds of fall per row.
    static constexpr Seconds DROP_TIME = 0.1s;

    /// Lays out an empty board, or the tutorial's position at level 0, locked.
    void init(int level);
    /// The pointing hand over the tutorial's winning cell.
    void showHint();
    void hideHint();
    bool showsHint() const { return _touchHere && _touchHere->parent(); }
    /// Stands the board's feet on the ground that far below its top, with that much room above it, in the
    /// board's own units; with less than none, its posts start that far below the board's top.
    void standOn(double room, double ground);

    const Board& board() const { return _board; }
    /// A column's landing cell, in stage space.
    Point stagePointOf(Cell cell) const { return toStage(centerOf(cell)); }

private:
    void build() override;
    void onTouch(const Touch& touch);
    void drop(Cell cell);
    void onDropComplete(Cell cell);
    Ptr<Image> addDisc(Owner owner, Point at);

    Board _board;
    Scope _round{this};
    Ptr<Image> _stand;
    Ptr<Image> _sill;
    Ptr<Node> _discContainer;
    Ptr<Node> _tileContainer;
    Ptr<Clip> _touchHere;
};

}  // namespace velko::fourdiscs
