#pragma once

#include "Solver.h"
#include "activity/imagination/videzazo/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::videzazo {

/// A point where the piece's picture, and nothing above it, takes the touch; none if it is all covered.
inline std::optional<Point> grip(PlayGround& board, const Piece& piece) {
    const Rect box = piece.stageBounds();
    constexpr int STEPS = 8;
    for (int i = 1; i < STEPS; ++i) {
        for (int j = 1; j < STEPS; ++j) {
            const Point at{box.x + box.width * i / STEPS, box.y + box.height * j / STEPS};
            const Node* hit = board.hitTest(board.fromStage(at));
            if (hit && piece.contains(*hit)) return at;
        }
    }
    return std::nullopt;
}

/// Turns a piece as it must lie, then drags it to its place.
inline void placePiece(Driver& driver, PlayGround& board, int type, const Placement& goal) {
    const Piece& piece = board.piece(type);
    const auto from = grip(board, piece);
    if (!from) return;
    driver.tap(*from);
    while (coordsOf(type, piece.angle()) != coordsOf(type, goal.angle)) {
        // The time may run out in the middle of a move, and then the board takes no more touches.
        if (!board.takesTouches()) return;
        driver.tap(board.rotateButton());
    }
    if (!board.takesTouches()) return;
    const auto start = grip(board, piece);
    if (!start) return;
    const Rect box = piece.bounds();
    const Point target = Point{goal.cell.col, goal.cell.row} * TILE_SIZE;
    const Point by = board.toStage(target) - board.toStage(box.at(TOP_LEFT));
    driver.drag(0.5s, {*start, *start + by});
    driver.wait(0.1s);
}

/// Covers each figure, one piece after the other, the pieces that lie in place already left alone.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 8s; }

private:
    void turn(Game& game) override {
        PlayGround& board = game.playground();
        if (!board.takesTouches()) return;
        const auto solution = solveFigure(board.figure());
        if (!solution) return;
        for (int type = NUM_PIECES - 1; type >= 0; --type) {
            const auto now = board.placementOf(type);
            const Placement& goal = (*solution)[type];
            if (now && now->cell == goal.cell && coordsOf(type, now->angle) == coordsOf(type, goal.angle))
                continue;
            placePiece(driver, board, type, goal);
            return;
        }
    }
};

}  // namespace velko::videzazo
