#pragma once

#include <algorithm>
#include <bitset>

#include "activity/thinking/captureandturn/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::captureandturn {

/// Looks two moves ahead, its own and the computer's, and its own best answer to that; where the computer
/// leaves it to chance, its moves are taken on average, each as likely as it is listed. A board is weighed by
/// where the stones stand (corners most, the cells that give a corner away least), by how many moves each
/// side has, and, towards the end, by the stones themselves.
class Strategist {
public:
    static Cell choose(const Board& board) {
        const std::vector<Cell> moves = distinct(board.candidates(PLAYER_TILE));
        Cell best = moves.front();
        double bestValue = -1e18;
        for (const Cell move : moves) {
            Board next = board;
            next.play(move, PLAYER_TILE);
            const double value = afterReply(next, [](const Board& after) { return bestAnswer(after); });
            if (value > bestValue) bestValue = value, best = move;
        }
        return best;
    }

private:
    static std::vector<Cell> distinct(const std::vector<Cell>& cells) {
        std::bitset<ROWS * COLS> seen;
        std::vector<Cell> unique;
        for (const Cell cell : cells) {
            if (!seen.test(cell.row * COLS + cell.col)) unique.push_back(cell);
            seen.set(cell.row * COLS + cell.col);
        }
        return unique;
    }
    static bool isCorner(Cell cell) {
        return (cell.col == 0 || cell.col == COLS - 1) && (cell.row == 0 || cell.row == ROWS - 1);
    }
    static bool isBorder(Cell cell) {
        return cell.col == 0 || cell.col == COLS - 1 || cell.row == 0 || cell.row == ROWS - 1;
    }

    /// The computer's move on `board` as it chooses, and `then` of what it leaves: its first corner, else its
    /// first border cell, else each of its candidates in turn, averaged. A pass leaves the board as it is.
    template <class Then>
    static double afterReply(const Board& board, const Then& then) {
        const std::vector<Cell> answers = board.candidates(ENEMY_TILE);
        if (answers.empty()) return then(board);
        const auto play = [&board, &then](Cell answer) {
            Board next = board;
            next.play(answer, ENEMY_TILE);
            return then(next);
        };
        if (const auto corner = std::ranges::find_if(answers, isCorner); corner != answers.end()) {
            return play(*corner);
        }
        if (const auto border = std::ranges::find_if(answers, isBorder); border != answers.end()) {
            return play(*border);
        }
        double total = 0;
        for (const Cell answer : distinct(answers)) {
            total += static_cast<double>(std::ranges::count(answers, answer)) * play(answer);
        }
        return total / static_cast<double>(answers.size());
    }

    /// The best that the player can make of `board` with one move, weighed after the computer's answer.
    static double bestAnswer(const Board& board) {
        const std::vector<Cell> moves = distinct(board.candidates(PLAYER_TILE));
        if (moves.empty()) return afterReply(board, weigh);
        double best = -1e18;
        for (const Cell move : moves) {
            Board next = board;
            next.play(move, PLAYER_TILE);
            best = std::max(best, weigh(next));
        }
        return best;
    }

    static double weigh(const Board& board) {
        const int mine = board.count(PLAYER_TILE);
        const int theirs = board.count(ENEMY_TILE);
        const int empty = ROWS * COLS - mine - theirs;
        const std::size_t myMoves = distinct(board.candidates(PLAYER_TILE)).size();
        const std::size_t theirMoves = distinct(board.candidates(ENEMY_TILE)).size();
        const double lead = mine - theirs;
        if (theirs == 0 || mine == 0 || empty == 0 || (myMoves == 0 && theirMoves == 0)) return 1e6 * lead;
        double place = 0;
        for (int row = 0; row < ROWS; ++row) {
            for (int col = 0; col < COLS; ++col) place += worth(board, {col, row}) * board.at({col, row});
        }
        const double stones = empty < 24 ? 4 : 0.5;
        return place + 4 * (static_cast<double>(myMoves) - static_cast<double>(theirMoves)) + stones * lead;
    }

    /// What a stone on `cell` is worth to its side: a corner is kept for good, and a cell beside a corner
    /// that is still empty hands the corner to the other side.
    static double worth(const Board& board, Cell cell) {
        if (isCorner(cell)) return 60;
        const int nearCol = cell.col <= 1 ? 0 : cell.col >= COLS - 2 ? COLS - 1 : -1;
        const int nearRow = cell.row <= 1 ? 0 : cell.row >= ROWS - 2 ? ROWS - 1 : -1;
        if (nearCol >= 0 && nearRow >= 0 && board.at({nearCol, nearRow}) == EMPTY_TILE) {
            return isBorder(cell) ? -15 : -30;
        }
        if (isBorder(cell)) return 8;
        if (cell.col == 1 || cell.col == COLS - 2 || cell.row == 1 || cell.row == ROWS - 2) return -3;
        return 1;
    }
};

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 20s; }

private:
    void turn(Game& game) override {
        if (!game.isPlayersTurn() || !game.playground().takesTouches() || game.isOver()) return;
        if (game.board().candidates(PLAYER_TILE).empty()) return;
        const Cell move = Strategist::choose(game.board());
        driver.wait(0.5s);
        driver.tap(game.playground().cellCentre(move));
    }
};

}  // namespace velko::captureandturn
