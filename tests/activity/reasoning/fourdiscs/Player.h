#pragma once

#include <array>
#include <optional>
#include <vector>

#include "activity/reasoning/fourdiscs/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::fourdiscs {

/// The columns in the order worth trying: the middle first.
inline constexpr std::array<int, COLS> COLUMN_ORDER{4, 3, 5, 2, 6, 1, 7, 0, 8};

/// The computer answers each disc in one way only, so the player's columns alone decide a game. The shortest
/// list of them, at most `depth` long, after which the player has made a line of four.
inline std::optional<std::vector<int>> winningPlan(const Board& board, int depth) {
    if (depth == 0) return std::nullopt;
    for (const int col : COLUMN_ORDER) {
        const std::optional<Cell> cell = board.landingCell(col);
        if (!cell) continue;
        Board next = board;
        const Landing landing = next.land(*cell);
        if (landing == Landing::won) return std::vector<int>{col};
        if (landing == Landing::full || next.land(next.computerChoice()) != Landing::turnPasses) continue;
        if (std::optional<std::vector<int>> rest = winningPlan(next, depth - 1)) {
            rest->insert(rest->begin(), col);
            return rest;
        }
    }
    return std::nullopt;
}

/// The quickest win that a few discs' look-ahead finds; failing one, a column after which the computer does
/// not win at once.
inline int bestColumn(const Board& board) {
    constexpr int MAX_DEPTH = 5;
    for (int depth = 1; depth <= MAX_DEPTH; ++depth) {
        if (const std::optional<std::vector<int>> plan = winningPlan(board, depth)) return plan->front();
    }
    std::optional<int> any;
    for (const int col : COLUMN_ORDER) {
        const std::optional<Cell> cell = board.landingCell(col);
        if (!cell) continue;
        if (!any) any = col;
        Board next = board;
        if (next.land(*cell) != Landing::turnPasses || next.land(next.computerChoice()) != Landing::won)
            return col;
    }
    return any.value_or(0);
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 5s; }

private:
    void turn(Game& game) override {
        const PlayGround& ground = game.playground();
        if (!game.isPlaying() || !ground.takesTouches() || ground.board().toMove() != Owner::player) return;
        const Board& board = ground.board();
        driver.wait(0.4s);
        driver.tap(ground.stagePointOf(*board.landingCell(bestColumn(board))));
    }
};

}  // namespace velko::fourdiscs
