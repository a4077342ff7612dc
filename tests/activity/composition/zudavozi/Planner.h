#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "activity/composition/zudavozi/Letters.h"

namespace velko::zudavozi {

/// One swipe: the tile and the way it goes.
struct Move {
    Cell from;
    Direction direction = Direction::right;
};

namespace planner {

/// A run of cells that a word could take, across or down.
struct Place {
    int bar = 0;
    std::u32string word;
    std::vector<Cell> cells;
};

/// Whether the place may still take its word: the bar still asks for it and no tile found for another word
/// stands in the way.
inline bool isOpen(const Letters& letters, const Place& place) {
    if (!letters.isStanding(place.bar) || letters.words().at(place.bar) != place.word) return false;
    for (std::size_t i = 0; i < place.cells.size(); ++i) {
        if (letters.isLocked(place.cells[i]) && letters.at(place.cells[i]) != place.word[i]) return false;
    }
    return true;
}

inline std::vector<Place> placesOf(const Letters& letters, int bar) {
    const std::u32string& word = letters.words().at(bar);
    const int length = static_cast<int>(word.size());
    std::vector<Place> places;
    for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
        for (int row = 0; row + (length - 1) * step.row < ROWS; ++row) {
            for (int col = 0; col + (length - 1) * step.col < COLS; ++col) {
                Place place{bar, word, {}};
                for (int i = 0; i < length; ++i)
                    place.cells.push_back({col + i * step.col, row + i * step.row});
                if (isOpen(letters, place)) places.push_back(std::move(place));
            }
        }
    }
    return places;
}

/// The steps from the nearest movable tile with the letter to the cell, through movable cells that are not
/// kept, or nothing.
inline std::optional<std::vector<Cell>> pathTo(const Letters& letters, Cell goal, char32_t letter,
                                               const std::vector<Cell>& kept) {
    const auto isKept = [&kept](Cell cell) {
        return std::find(kept.begin(), kept.end(), cell) != kept.end();
    };
    std::map<Cell, Cell> cameFrom{{goal, goal}};
    std::deque<Cell> open{goal};
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        if (cell != goal && letters.at(cell) == letter) {
            std::vector<Cell> path{cell};
            for (Cell at = cell; at != goal;) path.push_back(at = cameFrom.at(at));
            return path;
        }
        for (const Direction direction : DIRECTIONS) {
            const Cell next = cell.neighbor(direction);
            if (next.col < 0 || next.col >= COLS || next.row < 0 || next.row >= ROWS) continue;
            if (letters.isLocked(next) || isKept(next) || cameFrom.contains(next)) continue;
            cameFrom.emplace(next, cell);
            open.push_back(next);
        }
    }
    return std::nullopt;
}

inline Direction towards(Cell from, Cell to) {
    for (const Direction direction : DIRECTIONS) {
        if (from.neighbor(direction) == to) return direction;
    }
    throw std::logic_error("not neighbours");
}

/// The first step toward spelling the word in that place, and how many steps all of it takes; nothing if a
/// letter cannot get there.
inline std::optional<std::pair<Move, int>> stepToward(const Letters& letters, const Place& place) {
    const std::u32string& word = place.word;
    int cost = 0;
    std::optional<Move> first;
    std::vector<Cell> kept;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Cell cell = place.cells[i];
        kept.push_back(cell);
        if (letters.at(cell) == word[i]) continue;
        const auto path = pathTo(letters, cell, word[i], kept);
        if (!path) return std::nullopt;
        cost += static_cast<int>(path->size()) - 1;
        if (!first) first = Move{(*path)[0], towards((*path)[0], (*path)[1])};
    }
    if (!first) return std::nullopt;
    return std::pair{*first, cost};
}

/// Whether every other word still standing keeps a place once the cells taken are locked as well: an open
/// place clear of them, whose letters the free tiles joined to each of its cells still hold. A word spelt
/// across the board can wall a corner off, and the words left must then be spelt from what lies on either
/// side.
inline bool leavesRoom(const Letters& letters, const std::vector<Cell>& taken, int takenBar) {
    const auto isTaken = [&taken](Cell cell) { return std::ranges::find(taken, cell) != taken.end(); };
    Grid<int> area(COLS, ROWS, -1);
    std::vector<std::map<char32_t, int>> holds;
    for (const Cell start : area.cells()) {
        if (area[start] >= 0 || letters.isLocked(start) || isTaken(start)) continue;
        const int id = static_cast<int>(holds.size());
        holds.emplace_back();
        area[start] = id;
        std::deque<Cell> open{start};
        while (!open.empty()) {
            const Cell cell = open.front();
            open.pop_front();
            ++holds[id][letters.at(cell)];
            for (const Direction direction : DIRECTIONS) {
                const Cell next = cell.neighbor(direction);
                if (!area.contains(next) || area[next] >= 0 || letters.isLocked(next) || isTaken(next))
                    continue;
                area[next] = id;
                open.push_back(next);
            }
        }
    }
    for (int bar = 0; bar < static_cast<int>(letters.words().size()); ++bar) {
        if (bar == takenBar || !letters.isStanding(bar)) continue;
        const std::vector<Place> places = placesOf(letters, bar);
        const bool fits = std::ranges::any_of(places, [&](const Place& place) {
            std::vector<std::map<char32_t, int>> needs(holds.size());
            for (std::size_t i = 0; i < place.cells.size(); ++i) {
                const Cell cell = place.cells[i];
                if (isTaken(cell)) return false;
                if (!letters.isLocked(cell) &&
                    ++needs[area[cell]][place.word[i]] > holds[area[cell]][place.word[i]])
                    return false;
            }
            return true;
        });
        if (!fits) return false;
    }
    return true;
}

/// A swap that finds a word at once, or else a step toward the word that is nearest to done. It keeps to
/// the place it chose while that stays open, so that it never goes back and forth.
class Planner {
public:
    std::optional<Move> nextMove(const Letters& letters) {
        if (const std::optional<Move> now = finishingMove(letters)) return now;
        // A new board, or a word found across the place, makes it a goal no longer.
        if (_goal && isOpen(letters, *_goal)) {
            if (const auto step = stepToward(letters, *_goal)) return step->first;
        }
        _goal.reset();
        std::vector<std::tuple<int, Move, Place>> ways;
        for (int bar = 0; bar < static_cast<int>(letters.words().size()); ++bar) {
            if (!letters.isStanding(bar)) continue;
            for (Place& place : placesOf(letters, bar)) {
                if (const auto step = stepToward(letters, place))
                    ways.emplace_back(step->second, step->first, std::move(place));
            }
        }
        if (ways.empty()) return std::nullopt;
        std::ranges::stable_sort(ways, {}, [](const auto& way) { return std::get<0>(way); });
        // The nearest place that leaves the other words room, or else the nearest of all.
        const auto chosen = std::ranges::find_if(ways, [&letters](const auto& way) {
            const Place& place = std::get<2>(way);
            return leavesRoom(letters, place.cells, place.bar);
        });
        const auto& [cost, move, place] = chosen == ways.end() ? ways.front() : *chosen;
        _goal = place;
        return move;
    }

private:
    static std::optional<Move> finishingMove(const Letters& letters) {
        for (int row = 0; row < ROWS; ++row) {
            for (int col = 0; col < COLS; ++col) {
                for (const Direction direction : {Direction::right, Direction::down}) {
                    const std::optional<Cell> to = letters.target({col, row}, direction);
                    if (!to) continue;
                    Letters tried = letters;
                    const std::vector<Found> found = tried.swap({col, row}, *to);
                    const bool roomy = std::ranges::all_of(
                        found, [&tried](const Found& word) { return leavesRoom(tried, {}, word.bar); });
                    if (!found.empty() && roomy) return Move{{col, row}, direction};
                }
            }
        }
        return std::nullopt;
    }

    std::optional<Place> _goal;
};

}  // namespace planner
}  // namespace velko::zudavozi
