#pragma once

#include <algorithm>
#include <deque>

#include "activity/imagination/direvedevid/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::direvedevid {

struct Walk {
    Cell from;
    Cell to;
};

/// The free cells that a veggie can walk to.
inline std::vector<Cell> reachableFrom(const Field& field, Cell start) {
    std::vector<Cell> reached;
    Grid<bool> seen(field.cols(), field.rows(), false);
    std::deque<Cell> queue{start};
    seen[start] = true;
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        for (const Direction way : DIRECTIONS) {
            const Cell next = cell.neighbor(way);
            if (!field.isFree(next) || seen[next]) continue;
            seen[next] = true;
            reached.push_back(next);
            queue.push_back(next);
        }
    }
    return reached;
}

/// How many veggies of a kind would stand next to a cell along its row and its column.
inline int likeNeighbours(const Field& field, Cell cell, int kind, Cell leaving) {
    int count = 0;
    for (const Direction way : DIRECTIONS) {
        const Cell next = cell.neighbor(way);
        if (next != leaving && field.kindAt(next) == kind) ++count;
    }
    return count;
}

/// How near the green tiles stand to being cleared: for each, of the runs of three cells through it, the one
/// that holds the most veggies of one kind and the fewest of others in their way.
inline double targetOutlook(const Field& field) {
    double total = 0;
    for (const Cell target : Grid<bool>(field.cols(), field.rows()).cells()) {
        if (!field.isTarget(target)) continue;
        double best = 0;
        for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
            for (int first = 1 - Field::LINE; first <= 0; ++first) {
                std::vector<Cell> run;
                for (int i = 0; i < Field::LINE; ++i) {
                    run.push_back(target + Cell{step.col * (first + i), step.row * (first + i)});
                }
                if (!std::ranges::all_of(run, [&](Cell cell) { return field.isInside(cell); })) continue;
                for (const Cell cell : run) {
                    const std::optional<int> kind = field.kindAt(cell);
                    if (!kind) continue;
                    const auto same =
                        std::ranges::count_if(run, [&](Cell at) { return field.kindAt(at) == kind; });
                    const auto others = std::ranges::count_if(
                        run, [&](Cell at) { return field.kindAt(at) && field.kindAt(at) != kind; });
                    best = std::max(best, same - 0.5 * others);
                }
            }
        }
        total += best;
    }
    return total;
}

/// A walk that clears a line, the green tiles first; failing that, one that brings a veggie beside its kind
/// or gathers a kind about a green tile.
inline std::optional<Walk> bestWalk(const Field& field) {
    const double outlook = targetOutlook(field);
    std::optional<Walk> best;
    double bestWorth = -1e18;
    for (const Cell from : Grid<bool>(field.cols(), field.rows()).cells()) {
        const std::optional<int> kind = field.kindAt(from);
        if (!kind) continue;
        for (const Cell to : reachableFrom(field, from)) {
            Field after = field;
            after.move(from, to);
            const std::vector<Cell> line = after.lineThrough(to, *kind);
            double worth = 0;
            if (!line.empty()) {
                worth = 1000 + 10.0 * std::ssize(line) +
                        200.0 * std::ranges::count_if(line, [&](Cell cell) { return field.isTarget(cell); });
                after.remove(line);
            } else {
                worth = 10.0 * likeNeighbours(after, to, *kind, from) + (field.isTarget(to) ? 5 : 0) +
                        (field.isTarget(from) ? -5 : 0);
            }
            worth += 30 * (targetOutlook(after) - outlook);
            if (worth > bestWorth) best = Walk{from, to}, bestWorth = worth;
        }
    }
    return best;
}

inline Point cellOnStage(const Game& game, Cell cell) {
    const double half = PlayGround::CELL_SIZE / 2;
    return game.playground().toStage(
        {cell.col * PlayGround::CELL_SIZE + half, cell.row * PlayGround::CELL_SIZE + half});
}

inline bool isReady(const Game& game) {
    return game.isPlaying() && game.playground().takesTouches();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 12s; }

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        const std::optional<Walk> walk = bestWalk(game.playground().field());
        if (!walk) return;
        driver.tap(cellOnStage(game, walk->from));
        driver.tap(cellOnStage(game, walk->to));
    }
};

}  // namespace velko::direvedevid
