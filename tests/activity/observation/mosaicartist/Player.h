#pragma once

#include <algorithm>

#include "activity/observation/mosaicartist/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::mosaicartist {

/// A loose tile and the holder where it belongs.
struct Move {
    const Tile* tile = nullptr;
    Cell holder;
};

/// Whether the tray is laid and nothing is on its way.
inline bool isReady(const Game& game) {
    const PlayGround& board = game.playground();
    return game.isPlaying() && board.takesTouches() && board.trayLaid() &&
           std::ranges::none_of(board.tiles(), [](const Ptr<Tile>& tile) { return tile->isTweening(); });
}

/// The next loose tile to carry into the finished mosaic, by the plan's solution.
inline std::optional<Move> nextMove(const Game& game) {
    const PlayGround& board = game.playground();
    const Mosaic& mosaic = board.mosaic();
    const std::optional<std::vector<Cell>> solution = mosaic.solution();
    if (!solution) return std::nullopt;
    for (const Ptr<Tile>& tile : board.tiles()) {
        if (tile->locked() || tile->cell) continue;
        for (std::size_t i = 0; i < solution->size(); ++i) {
            const Cell holder = (*solution)[i];
            if (mosaic.plan().movables[i] == tile->sides() && mosaic.state(holder) == Mosaic::EMPTY_TILE)
                return Move{tile.get(), holder};
        }
    }
    return std::nullopt;
}

/// Where a holder's middle is on the stage.
inline Point holderOnStage(const Game& game, Cell holder) {
    return game.playground().toStage({(holder.col + 0.5) * TILE_SIZE, (holder.row + 0.5) * TILE_SIZE});
}

inline void carry(Driver& driver, const Game& game, const Move& move, Seconds time = 0.3s) {
    driver.drag(time, {move.tile->stageBounds().center(), holderOnStage(game, move.holder)});
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 0.6s; }

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        if (const std::optional<Move> move = nextMove(game)) carry(driver, game, *move);
    }
};

}  // namespace velko::mosaicartist
