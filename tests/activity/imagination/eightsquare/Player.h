/*
 * Plays EightSquare by script: on a turn with the board ready, the planner picks a plate and a
 * cell, and the driver drags the plate there. The helpers also serve the tests directly; bestMove
 * and lay leave the check with isReady to their caller.
 */
#pragma once

#include <algorithm>

#include "activity/imagination/eightsquare/Game.h"
#include "activity/imagination/eightsquare/Planner.h"
#include "drive/ScriptedPlayer.h"

namespace velko::eightsquare {

/// The best place for one of the waiting plates, if any fits.
inline std::optional<Move> bestMove(const Game& game) {
    // The order of the blocks is kept, so the index in the returned move is also the index in
    // blocks().
    std::vector<const Turf*> waiting;
    for (const auto& block : game.blocks()) waiting.push_back(&block->turf());
    return bestMove(game.playground().plot(), waiting);
}

/// Carries a waiting plate so that its top-left corner lands on a cell of the plot.
inline void lay(Driver& driver, const Game& game, std::size_t block, Cell at, Seconds time = 0.3s) {
    const LawnBlock& plate = *game.blocks().at(block);
    const Turf& turf = plate.turf();
    const std::vector<Cell> cells = turf.cells();
    // The plate's corner cell may be bare, so the first cell with turf is gripped; the same offset
    // at both ends of the drag brings the corner onto the wanted cell.
    const auto grip = std::ranges::find_if(cells, [&turf](Cell cell) { return turf[cell]; });
    const Point inPlate{(grip->col + 0.5) * PlayGround::TILE_SIZE, (grip->row + 0.5) * PlayGround::TILE_SIZE};
    const Point target{at.col * PlayGround::TILE_SIZE, at.row * PlayGround::TILE_SIZE};
    driver.drag(time, {plate.toStage(inPlate), game.playground().toStage(target + inPlate)});
}

inline bool isReady(const Game& game) {
    return game.isPlaying() && game.takesTouches() &&
           std::ranges::all_of(game.blocks(),
                               [](const auto& block) { return block->visible() && !block->isTweening(); });
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 40s; }

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        if (const std::optional<Move> move = bestMove(game)) lay(driver, game, move->block, move->at);
    }
};

}  // namespace velko::eightsquare
