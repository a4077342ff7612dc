/*
 * Searches a rink breadth first for a shortest list of slides, each running until the penguin
 * stops.
 */
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "activity/attention/icerink/Rink.h"

namespace velko::icerink {

struct Slide {
    int penguin;
    Direction direction;
};

/// A shortest solution, found breadth first; none if the rink cannot be solved.
inline std::optional<std::vector<Slide>> solve(const Rink& start) {
    std::deque<std::pair<Rink, std::vector<Slide>>> open{{start, {}}};
    // Sets of cells make the penguins interchangeable: two that have swapped places count as the
    // same position.
    std::set<std::set<Cell>> seen;
    for (; !open.empty(); open.pop_front()) {
        // These references outlast the insertions below, since a deque's growth at its end moves
        // no element.
        const auto& [rink, slides] = open.front();
        // A rink solved from the start gives an empty list, not nullopt.
        if (rink.isSolved()) return slides;
        for (int penguin = 0; penguin < std::ssize(rink.penguins()); ++penguin) {
            for (const Direction direction : DIRECTIONS) {
                Rink next = rink;
                while (next.step(penguin, direction)) continue;
                if (!seen.emplace(next.penguins().begin(), next.penguins().end()).second) continue;
                open.emplace_back(std::move(next), slides).second.push_back({penguin, direction});
            }
        }
    }
    return std::nullopt;
}

}  // namespace velko::icerink
