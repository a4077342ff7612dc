#pragma once

#include "activity/composition/darozuvari/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::darozuvari {

/// The loose piece of a cell, or null if it has been placed.
inline const JigsawPiece* loosePieceOf(const Game& game, Cell cell) {
    for (const auto& piece : game.pieces()) {
        if (piece->cell() == cell && piece->touchable()) return piece.get();
    }
    return nullptr;
}

/// Carries a piece by the middle of its cell to its home, or that far off it.
inline void carry(Driver& driver, const Game& game, const JigsawPiece& piece, Point miss = {},
                  Seconds time = 0.3s) {
    const Rect source = piece.sourceRect();
    const Size cell = game.cut().pieceSize();
    const Point grip = Point{(piece.cell().col + 0.5) * cell.width, (piece.cell().row + 0.5) * cell.height} -
                       source.origin();
    driver.drag(time, {piece.toStage(grip), game.toStage(game.homeOf(piece) + grip + miss)});
}

/// Walls the bug in: each time, the piece of a cell next to it.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 12s; }

private:
    void turn(Game& game) override {
        if (!game.isWaiting()) return;
        const std::vector<Cell> free = game.board().freeNeighbors(game.board().bug());
        if (free.empty()) return;
        driver.wait(0.3s);
        if (const JigsawPiece* piece = loosePieceOf(game, free.front())) carry(driver, game, *piece);
    }
};

}  // namespace velko::darozuvari
