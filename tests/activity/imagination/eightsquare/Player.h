#pragma once

#include <algorithm>

#include "activity/imagination/eightsquare/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::eightsquare {

struct Move {
    std::size_t block = 0;
    Cell at;
};

/// Judges a plot after a move: cleared lines count most, then room for the plates that are still to come.
inline double worth(Plot plot, const Turf& turf, Cell at, const std::vector<const Turf*>& others) {
    plot.lay(turf, at);
    const std::vector<Cell> cleared = plot.fullLines();
    plot.clear(cleared);
    double value = 100.0 * std::ssize(cleared);
    for (const Turf* other : others) {
        if (!plot.placeFor(*other)) value -= 1000;
    }
    // Bare cells shut in by grass or the edge are hard to fill.
    for (int row = 0; row < Plot::ROWS; ++row) {
        for (int col = 0; col < Plot::COLS; ++col) {
            const Cell cell{col, row};
            if (plot.isGrassed(cell)) continue;
            int walls = 0;
            for (const Direction way : DIRECTIONS) {
                const Cell next = cell.neighbor(way);
                const bool inside =
                    next.col >= 0 && next.row >= 0 && next.col < Plot::COLS && next.row < Plot::ROWS;
                if (!inside || plot.isGrassed(next)) ++walls;
            }
            value -= walls >= 3 ? 6 : walls;
        }
    }
    return value;
}

/// The best place for one of the waiting plates, if any fits.
inline std::optional<Move> bestMove(const Game& game) {
    const Plot& plot = game.playground().plot();
    const auto& blocks = game.blocks();
    std::optional<Move> best;
    double bestWorth = -1e9;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::vector<const Turf*> others;
        for (std::size_t j = 0; j < blocks.size(); ++j) {
            if (j != i) others.push_back(&blocks[j]->turf());
        }
        const Turf& turf = blocks[i]->turf();
        for (int row = 0; row + turf.rows() <= Plot::ROWS; ++row) {
            for (int col = 0; col + turf.cols() <= Plot::COLS; ++col) {
                if (!plot.fits(turf, {col, row})) continue;
                const double value = worth(plot, turf, {col, row}, others);
                if (value > bestWorth) best = Move{i, {col, row}}, bestWorth = value;
            }
        }
    }
    return best;
}

/// Carries a waiting plate so that its top-left corner lands on a cell of the plot.
inline void lay(Driver& driver, const Game& game, std::size_t block, Cell at, Seconds time = 0.3s) {
    const LawnBlock& plate = *game.blocks().at(block);
    const Turf& turf = plate.turf();
    const std::vector<Cell> cells = turf.cells();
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
