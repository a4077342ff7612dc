#pragma once

#include <algorithm>
#include <set>

#include "activity/thinking/captureandturn/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::captureandturn {

/// Weighs each move by the stones it leaves after the computer's likeliest reply, and by where it stands:
/// corners are worth most, borders well, and the cells that give a corner away are shunned.
class Strategist {
public:
    static Cell choose(const Board& board) {
        const std::vector<Cell> moves = distinct(board.candidates(PLAYER_TILE));
        Cell best = moves.front();
        double bestValue = -1e9;
        for (const Cell move : moves) {
            Board next = board;
            next.play(move, PLAYER_TILE);
            double value = worth(move) + reply(next);
            if (value > bestValue) bestValue = value, best = move;
        }
        return best;
    }

private:
    static std::vector<Cell> distinct(const std::vector<Cell>& cells) {
        std::vector<Cell> unique;
        for (const Cell cell : cells) {
            if (std::ranges::find(unique, cell) == unique.end()) unique.push_back(cell);
        }
        return unique;
    }
    static double worth(Cell cell) {
        const bool edgeCol = cell.col == 0 || cell.col == COLS - 1;
        const bool edgeRow = cell.row == 0 || cell.row == ROWS - 1;
        if (edgeCol && edgeRow) return 40;
        const bool nearCol = cell.col <= 1 || cell.col >= COLS - 2;
        const bool nearRow = cell.row <= 1 || cell.row >= ROWS - 2;
        if (nearCol && nearRow) return -25;
        if (edgeCol || edgeRow) return 6;
        if (cell.col == 1 || cell.col == COLS - 2 || cell.row == 1 || cell.row == ROWS - 2) return -4;
        return 0;
    }
    /// The stones ahead after the computer's answer, its chance moves taken on average.
    static double reply(const Board& board) {
        const std::vector<Cell> answers = board.candidates(ENEMY_TILE);
        const auto lead = [](const Board& after) {
            return static_cast<double>(after.count(PLAYER_TILE) - after.count(ENEMY_TILE));
        };
        if (answers.empty()) return lead(board) + 5;
        const auto corner = std::ranges::find_if(answers, [](Cell c) {
            return (c.col == 0 || c.col == COLS - 1) && (c.row == 0 || c.row == ROWS - 1);
        });
        const auto border = std::ranges::find_if(answers, [](Cell c) {
            return c.col == 0 || c.col == COLS - 1 || c.row == 0 || c.row == ROWS - 1;
        });
        const auto after = [&board](Cell answer) {
            Board next = board;
            next.play(answer, ENEMY_TILE);
            return next;
        };
        if (corner != answers.end()) return lead(after(*corner)) - 40;
        if (border != answers.end()) return lead(after(*border)) - 6;
        double total = 0;
        for (const Cell answer : answers) total += lead(after(answer));
        return total / static_cast<double>(answers.size());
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
