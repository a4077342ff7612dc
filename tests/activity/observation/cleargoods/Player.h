#pragma once

#include <algorithm>
#include <limits>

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

/// The next move toward selling out the shelf and kind that are fewest moves from it. A shelf with n goods of
/// other kinds and e empty seats is n + (n + e) moves from holding three of one kind: while it has an empty
/// seat one of that kind comes in, and else one of the others goes to an empty seat elsewhere, of which there
/// are then three. Each move brings the nearest sale one move nearer, so the moves never go round in a ring.
inline std::optional<Move> bestMove(const Game& game) {
    const PlayGround& board = game.playground();
    const Shelves& shelves = board.shelves();
    std::optional<std::pair<Cell, int>> goal;
    int fewest = std::numeric_limits<int>::max();
    for (int col = 0; col < shelves.cols(); ++col) {
        for (int row = 0; row < shelves.rows(); ++row) {
            const Cell shelf{col, row};
            if (shelves.at({shelf, 0}) == Shelves::SOLDOUT) continue;
            const int empty = countOn(shelves, shelf, Shelves::EMPTY);
            for (const Ptr<Item>& item : board.items()) {
                const int others = Shelves::NUMBER_FULL - empty - countOn(shelves, shelf, item->kind);
                if (2 * others + empty < fewest)
                    fewest = 2 * others + empty, goal = std::pair{shelf, item->kind};
            }
        }
    }
    if (!goal) return std::nullopt;
    const auto [shelf, kind] = *goal;
    const auto isGoods = [&](const Ptr<Item>& item, bool ofKind) {
        return (item->kind == kind) == ofKind && (item->seat.shelf == shelf) != ofKind;
    };
    if (shelves.emptySeat(shelf)) {
        const auto coming =
            std::ranges::find_if(board.items(), [&](const auto& item) { return isGoods(item, true); });
        return Move{coming->get(), shelf};
    }
    const auto going =
        std::ranges::find_if(board.items(), [&](const auto& item) { return isGoods(item, false); });
    // Where it goes, it joins its own kind if it can.
    std::optional<Move> best;
    int most = -1;
    for (int col = 0; col < shelves.cols(); ++col) {
        for (int row = 0; row < shelves.rows(); ++row) {
            const Cell to{col, row};
            if (to == shelf || !shelves.emptySeat(to)) continue;
            const int alike = countOn(shelves, to, (*going)->kind);
            if (alike > most) most = alike, best = Move{going->get(), to};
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
