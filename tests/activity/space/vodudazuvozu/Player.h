#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "activity/space/vodudazuvozu/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vodudazuvozu {

/// Plans bushes against the fox's known way of running: a search, deepened a bush at a time, for bushes
/// that leave it no way out; where none is found in time, the bush that keeps it furthest from the edge.
class Trapper {
public:
    /// The next bush to place, with that many still to place before the fox moves; none on a full board.
    std::optional<Cell> choose(const Grid& grid, Cell fox, int bushesLeft) {
        _budget = NODE_BUDGET;
        _failed.clear();
        if (_foxTurns.size() > MEMO_LIMIT) _foxTurns.clear();
        for (int depth = 1; depth <= MAX_DEPTH && _budget > 0; ++depth) {
            if (const auto bush = solve(grid, fox, bushesLeft, depth)) return bush;
        }
        return bestGuess(grid, fox, bushesLeft);
    }

    /// Free cells that may matter, the likeliest first: those on or near the fox's shortest ways out.
    static std::vector<Cell> candidates(const Grid& grid, Cell fox) {
        const velko::Grid<int> fromFox = distances(grid, {fox});
        const velko::Grid<int> fromEdge = distances(grid, grid.exitCandidates());
        int nearest = 1000;
        for (const Cell exit : grid.exitCandidates()) {
            if (fromFox[exit] >= 0) nearest = std::min(nearest, fromFox[exit]);
        }
        std::vector<std::pair<int, Cell>> ranked;
        for (const Cell cell : fromFox.cells()) {
            if (cell == fox || grid.isWall(cell) || fromFox[cell] < 0 || fromEdge[cell] < 0) continue;
            const int detour = fromFox[cell] + fromEdge[cell] - nearest;
            if (detour > 1) continue;
            ranked.push_back({detour * 10 + fromEdge[cell] * 3 + fromFox[cell], cell});
        }
        std::ranges::stable_sort(ranked, {}, &std::pair<int, Cell>::first);
        std::vector<Cell> cells;
        for (const auto& [rank, cell] : ranked) cells.push_back(cell);
        if (cells.size() > BREADTH) cells.resize(BREADTH);
        return cells;
    }

    /// The fox's turn without its search: with every free step alike, the search reaches each cell first by
    /// the way a search by layers finds first, trying the neighbours in the same order.
    static FoxTurn predictedTurn(const Grid& grid, Cell fox) {
        velko::Grid<int> steps(COLS, ROWS, -1);
        velko::Grid<Cell> from(COLS, ROWS);
        steps[fox] = 0;
        std::vector<Cell> queue{fox};
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const Cell cell = queue[next];
            for (const Cell neighbor : grid.search().neighborsOf(cell)) {
                if (grid.isWall(neighbor) || steps[neighbor] >= 0) continue;
                steps[neighbor] = steps[cell] + 1;
                from[neighbor] = cell;
                queue.push_back(neighbor);
            }
        }
        std::optional<Cell> nearest;
        for (const Cell exit : grid.exitCandidates()) {
            if (steps[exit] > 0 && (!nearest || steps[exit] < steps[*nearest])) nearest = exit;
        }
        if (!nearest) return {};
        Cell step = *nearest;
        while (from[step] != fox) step = from[step];
        return {step};
    }

private:
    static constexpr int MAX_DEPTH = 6;
    static constexpr int NODE_BUDGET = 800;
    static constexpr std::size_t BREADTH = 10;
    static constexpr std::size_t MEMO_LIMIT = 200'000;

    /// The bushes in the low 55 bits, the fox's cell above them.
    static std::uint64_t keyOf(const Grid& grid, Cell fox) {
        std::uint64_t key = 0;
        for (int row = 0; row < ROWS; ++row) {
            for (int col = 0; col < COLS; ++col) {
                if (grid.isWall({col, row})) key |= std::uint64_t{1} << (row * COLS + col);
            }
        }
        return key | std::uint64_t(fox.row * COLS + fox.col) << (COLS * ROWS);
    }
    FoxTurn foxTurnOf(const Grid& grid, Cell fox) {
        const std::uint64_t key = keyOf(grid, fox);
        if (const auto known = _foxTurns.find(key); known != _foxTurns.end()) return known->second;
        return _foxTurns[key] = predictedTurn(grid, fox);
    }

    /// Steps over free cells from the nearest of `starts`; -1 where none leads.
    static velko::Grid<int> distances(const Grid& grid, const std::vector<Cell>& starts) {
        velko::Grid<int> steps(COLS, ROWS, -1);
        std::vector<Cell> front;
        for (const Cell start : starts) {
            if (steps[start] < 0) steps[start] = 0, front.push_back(start);
        }
        while (!front.empty()) {
            std::vector<Cell> next;
            for (const Cell cell : front) {
                for (const Cell neighbor : grid.search().neighborsOf(cell)) {
                    if (grid.isWall(neighbor) || steps[neighbor] >= 0) continue;
                    steps[neighbor] = steps[cell] + 1;
                    next.push_back(neighbor);
                }
            }
            front = std::move(next);
        }
        return steps;
    }

    /// The first bush of a plan that traps the fox within `depth` bushes.
    std::optional<Cell> solve(const Grid& grid, Cell fox, int bushesLeft, int depth) {
        if (depth <= 0 || --_budget <= 0) return std::nullopt;
        // The same bushes placed in another order come to the same board.
        const std::uint64_t key = keyOf(grid, fox) | std::uint64_t(bushesLeft) << 62;
        if (const auto failed = _failed.find(key); failed != _failed.end() && failed->second >= depth) {
            return std::nullopt;
        }
        const std::optional<Cell> found = trySolve(grid, fox, bushesLeft, depth);
        if (!found && _budget > 0) _failed[key] = depth;
        return found;
    }
    std::optional<Cell> trySolve(const Grid& grid, Cell fox, int bushesLeft, int depth) {
        for (const Cell bush : candidates(grid, fox)) {
            Grid next = grid;
            next.setWall(bush);
            if (bushesLeft > 1) {
                if (solve(next, fox, bushesLeft - 1, depth - 1)) return bush;
                continue;
            }
            const FoxTurn turn = foxTurnOf(next, fox);
            if (turn.trapped()) return bush;
            if (Grid::isEdge(*turn.step)) continue;
            if (solve(next, *turn.step, 1, depth - 1)) return bush;
        }
        return std::nullopt;
    }

    /// The bush after which the fox stands furthest from a free edge cell, with the fewest near it.
    static std::optional<Cell> bestGuess(const Grid& grid, Cell fox, int bushesLeft) {
        std::optional<Cell> best;
        int bestValue = -1'000'000;
        for (const Cell bush : candidates(grid, fox)) {
            Grid next = grid;
            next.setWall(bush);
            Cell after = fox;
            if (bushesLeft == 1) {
                const FoxTurn turn = predictedTurn(next, fox);
                if (turn.trapped()) return bush;
                if (Grid::isEdge(*turn.step)) continue;
                after = *turn.step;
            }
            const int value = valueOf(next, after);
            if (value > bestValue) bestValue = value, best = bush;
        }
        if (best) return best;
        for (const Cell cell : grid.exitCandidates()) {
            if (cell != fox) return cell;
        }
        return std::nullopt;
    }

    static int valueOf(const Grid& grid, Cell fox) {
        const velko::Grid<int> fromFox = distances(grid, {fox});
        int nearest = 1000;
        int count = 0;
        for (const Cell exit : grid.exitCandidates()) {
            if (fromFox[exit] < 0) continue;
            if (fromFox[exit] < nearest) nearest = fromFox[exit], count = 0;
            if (fromFox[exit] == nearest) ++count;
        }
        return nearest == 1000 ? 100'000 : nearest * 100 - count;
    }

    int _budget = 0;
    std::unordered_map<std::uint64_t, FoxTurn> _foxTurns;
    /// The depth to which a board was searched in vain.
    std::unordered_map<std::uint64_t, int> _failed;
};

/// Fences the fox in by touches on the cells that the `Trapper` picks.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 5s; }

    static Point tapPoint(const PlayGround& playground, Cell cell) {
        return playground.toStage(PlayGround::centerOf(cell));
    }

private:
    void turn(Game& game) override {
        if (!game.takesBushes()) return;
        const std::optional<Cell> bush =
            _trapper.choose(game.grid(), game.mousePosition(), game.bonusWalls());
        if (!bush) return;
        driver.wait(THINKING_TIME);
        if (!game.takesBushes()) return;
        const int before = game.bonusWalls();
        driver.tap(tapPoint(game.playground(), *bush));
        driver.waitUntil([&game, before] { return !game.takesBushes() || game.bonusWalls() != before; }, 2s);
    }

    static constexpr Seconds THINKING_TIME = 0.3s;

    Trapper _trapper;
};

}  // namespace velko::vodudazuvozu
