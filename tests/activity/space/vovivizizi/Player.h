/*
 * Plays VovivIzizi by solving it. On a turn the board's present mirrors go into a copy of its
 * layout, a search finds a shortest solution, and its first move is dragged on the stage. No plan
 * is kept, so the next turn searches again from the board as it then stands.
 */
#pragma once

#include "Puzzle.h"
#include "activity/space/vovivizizi/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vovivizizi {

/// The middle of a cell, on the stage.
inline Point cellOnStage(const PlayGround& playground, Cell cell) {
    const double half = PlayGround::TILE_SIZE / 2;
    return playground.toStage(
        {cell.col * PlayGround::TILE_SIZE + half, cell.row * PlayGround::TILE_SIZE + half});
}

/// The first of the fewest moves that bring every beam home, if the board is not solved already.
inline std::optional<MirrorMove> bestMove(const Board& board, const Layout& layout) {
    Layout now = layout;
    now.mirrors = board.mirrors();
    const Mirrors rules(now);
    const auto solution = solvePuzzle(rules, rules.start());
    // An unsolvable board and one already solved both give no move, and front is never called on
    // an empty list.
    if (!solution.solved() || solution.moves.empty()) return std::nullopt;
    return solution.moves.front();
}

inline bool isReady(const Game& game) {
    return game.isPlaying() && game.playground().takesTouches();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

    void carry(const Game& game, MirrorMove move) {
        const PlayGround& playground = game.playground();
        driver.drag(0.4s, {cellOnStage(playground, move.from), cellOnStage(playground, move.to)});
    }

private:
    void turn(Game& game) override {
        // No drag starts while the playground refuses touches.
        if (!isReady(game)) return;
        const std::optional<MirrorMove> move =
            bestMove(game.playground().board(), game.playground().layout());
        if (move) carry(game, *move);
    }
};

}  // namespace velko::vovivizizi
