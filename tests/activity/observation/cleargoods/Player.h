#pragma once

#include "activity/observation/cleargoods/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::cleargoods {

struct Move {
    const Item* item = nullptr;
    Cell shelf;
};

/// How many of a kind stand on a shelf.
inline int countOn(const Shelves& shelves, Cell shelf, int kind) {
    int count = 0;
    for (int order = 0; order < Shelves::NUMBER_FULL; ++order) count += shelves.at({shelf, order}) == kind;
    return count;
}

/// A move that sells a shelf out if there is one; else one that brings an item beside its kind, taken from a
/// shelf where it stands apart; else any move to an empty seat.
inline std::optional<Move> bestMove(const Game& game) {
    const PlayGround& board = game.playground();
    const Shelves& shelves = board.shelves();
    std::optional<Move> best;
    int bestWorth = -1;
    for (const Ptr<Item>& item : board.items()) {
        for (int col = 0; col < shelves.cols(); ++col) {
            for (int row = 0; row < shelves.rows(); ++row) {
                const Cell shelf{col, row};
                if (shelf == item->seat.shelf || !shelves.emptySeat(shelf)) continue;
                const int joined = countOn(shelves, shelf, item->kind);
                const int left = countOn(shelves, item->seat.shelf, item->kind) - 1;
                const int worth = joined == 2 ? 100 : 10 * joined - 5 * left + 1;
                if (worth > bestWorth) best = Move{item.get(), shelf}, bestWorth = worth;
            }
        }
    }
    return best;
}

inline void carry(Driver& driver, const Game& game, const Item& item, Cell shelf, Seconds time = 0.3s) {
    const PlayGround& board = game.playground();
    const Size tile = board.tileSize();
    const Point grip = item.stageBounds().center();
    const Point to = board.toStage({(shelf.col + 0.5) * tile.width, (shelf.row + 0.5) * tile.height});
    driver.drag(time, {grip, to});
}

inline bool isReady(const Game& game) {
    const PlayGround& board = game.playground();
    return game.isPlaying() && board.takesTouches() && !board.isTweening() && !board.items().empty();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 15s; }

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        if (const std::optional<Move> move = bestMove(game)) carry(driver, game, *move->item, move->shelf);
    }
};

}  // namespace velko::cleargoods
