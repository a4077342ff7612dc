#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "activity/thinking/koreanomok/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::koreanomok {

/// The points worth a stone: those next to the player's own stones, the nearest first to the middle; on an
/// empty board, the middle.
inline std::vector<Cell> movesWorthTrying(const Board& board) {
    std::vector<Cell> moves;
    const Cell middle{board.cols() / 2, board.rows() / 2};
    for (int row = 0; row < board.rows(); ++row) {
        for (int col = 0; col < board.cols(); ++col) {
            const Cell cell{col, row};
            if (board.at(cell) != EMPTY_TILE) continue;
            bool near = false;
            for (int dr = -1; dr <= 1 && !near; ++dr) {
                for (int dc = -1; dc <= 1 && !near; ++dc) near = board.at(cell + Cell{dc, dr}) == PLAYER_TILE;
            }
            if (near) moves.push_back(cell);
        }
    }
    if (moves.empty() && board.at(middle) == EMPTY_TILE) moves.push_back(middle);
    const auto distance = [middle](Cell cell) {
        return std::abs(cell.col - middle.col) + std::abs(cell.row - middle.row);
    };
    std::ranges::stable_sort(moves, {}, distance);
    return moves;
}

/// The computer answers each stone in one way only, so the player's points alone decide a game. The shortest
/// list of them, at most `depth` long, after which the player has made five; `budget` bounds the boards
/// tried.
inline std::optional<std::vector<Cell>> winningPlan(const Board& board, int depth, int& budget) {
    if (depth == 0) return std::nullopt;
    for (const Cell cell : movesWorthTrying(board)) {
        if (--budget < 0) return std::nullopt;
        Board next = board;
        const Outcome outcome = next.place(cell, PLAYER_TILE);
        if (outcome == Outcome::won) return std::vector<Cell>{cell};
        if (outcome == Outcome::full || depth == 1) continue;
        if (next.place(next.computerChoice(), ENEMY_TILE) != Outcome::turnPasses) continue;
        if (std::optional<std::vector<Cell>> rest = winningPlan(next, depth - 1, budget)) {
            rest->insert(rest->begin(), cell);
            return rest;
        }
    }
    return std::nullopt;
}

/// Plays as a child who has found out how this computer answers: a short search over its known replies
/// finds a win in seven stones from an empty board, and since every game begins alike, the plan is worked
/// out once and followed while the board goes as foreseen.
class Planner {
public:
    std::optional<Cell> next(const Board& board) {
        if (_plan.empty() || !(board == _expected)) replan(board);
        if (_plan.empty()) return std::nullopt;
        const Cell move = _plan.front();
        _plan.erase(_plan.begin());
        _expected = board;
        if (_expected.place(move, PLAYER_TILE) == Outcome::turnPasses)
            _expected.place(_expected.computerChoice(), ENEMY_TILE);
        return move;
    }

private:
    static constexpr int QUICK_DEPTH = 4;
    static constexpr int FULL_DEPTH = 7;
    static constexpr int FULL_BUDGET = 60'000;

    void replan(const Board& board) {
        _plan.clear();
        int budget = FULL_BUDGET;
        for (int depth = 1; depth <= QUICK_DEPTH && _plan.empty(); ++depth)
            _plan = winningPlan(board, depth, budget).value_or(std::vector<Cell>{});
        budget = FULL_BUDGET;
        if (_plan.empty()) _plan = winningPlan(board, FULL_DEPTH, budget).value_or(std::vector<Cell>{});
    }

    std::vector<Cell> _plan;
    Board _expected;
};

/// Where no win is in sight: a point after which the computer does not win at once.
inline Cell safeMove(const Board& board) {
    const std::vector<Cell> moves = movesWorthTrying(board);
    for (const Cell cell : moves) {
        Board next = board;
        if (next.place(cell, PLAYER_TILE) != Outcome::turnPasses ||
            next.place(next.computerChoice(), ENEMY_TILE) != Outcome::won)
            return cell;
    }
    if (!moves.empty()) return moves.front();
    for (int row = 0; row < board.rows(); ++row) {
        for (int col = 0; col < board.cols(); ++col) {
            if (board.at({col, row}) == EMPTY_TILE) return {col, row};
        }
    }
    return {};
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 12s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || !game.playerToMove()) return;
        const Board& board = game.board();
        const Cell move = _planner.next(board).value_or(safeMove(board));
        driver.wait(0.3s);
        driver.tap(game.playground().stagePointOf(move));
    }

    Planner _planner;
};

}  // namespace velko::koreanomok
