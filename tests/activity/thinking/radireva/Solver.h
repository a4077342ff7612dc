#pragma once

#include <optional>
#include <set>

#include "activity/thinking/radireva/Dog.h"

namespace velko::radireva {

/// How a run ends if nothing is placed meanwhile: in `win`, in `lose`, or never.
inline std::optional<Dog::Act> outcome(const Grid<Code>& grid, Dog dog) {
    using enum Dog::Act;
    std::set<std::pair<Dog, Dog::Act>> seen;
    Dog::Act act = dog.depart(grid);
    while (act != win && act != lose) {
        if (!seen.emplace(dog, act).second) return std::nullopt;
        act = act == jump || act == ride ? dog.arrive(grid) : dog.depart(grid);
    }
    return act;
}

/// A cell for each of the items, such that the dog wins.
inline std::optional<std::vector<Cell>> solve(Grid<Code> grid, const Dog& dog, std::vector<Code> items) {
    if (items.empty()) {
        return outcome(grid, dog) == Dog::Act::win ? std::optional(std::vector<Cell>{}) : std::nullopt;
    }
    const Code last = items.back();
    items.pop_back();
    for (const Cell cell : grid.cells()) {
        if (grid[cell] != GROUND_TILE || cell == dog.position) continue;
        grid[cell] = last;
        if (auto cells = solve(grid, dog, items)) {
            cells->push_back(cell);
            return cells;
        }
        grid[cell] = GROUND_TILE;
    }
    return std::nullopt;
}

}  // namespace velko::radireva
