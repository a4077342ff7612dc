#pragma once

#include <optional>
#include <set>
#include <vector>

#include "activity/common/PuzzleSearch.h"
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

/// The items of a level's inventory, one by one.
inline std::vector<Code> inventoryOf(const Level& level) {
    std::vector<Code> items;
    for (const auto [type, quantity] : level.stuffs) items.insert(items.end(), quantity, type);
    return items;
}

/// The board's rules for the search: the items are placed on free ground one by one, in their order, and
/// then the dog must win its run. A move is the cell of the next item.
class Placements {
public:
    struct State {
        Grid<Code> grid;
        int placed = 0;  ///< how many of the items lie on the grid

        bool operator==(const State&) const = default;
        std::size_t hash() const { return hashOf(placed, grid); }
    };
    using Move = Cell;

    Placements(Dog dog, std::vector<Code> items) : _dog(dog), _items(std::move(items)) {}

    std::vector<Move> moves(const State& state) const {
        if (state.placed == std::ssize(_items)) return {};
        std::vector<Move> cells = state.grid.cells();
        std::erase_if(cells,
                      [&](Cell cell) { return state.grid[cell] != GROUND_TILE || cell == _dog.position; });
        return cells;
    }
    State apply(State state, Cell cell) const {
        state.grid[cell] = _items[state.placed++];
        return state;
    }
    bool isSolved(const State& state) const {
        return state.placed == std::ssize(_items) && outcome(state.grid, _dog) == Dog::Act::win;
    }

private:
    Dog _dog;
    std::vector<Code> _items;
};

/// How the board is won with all of the items: a cell for each, in their order; or why it is not.
inline PuzzleSolution<Cell> solve(const Grid<Code>& grid, const Dog& dog, std::vector<Code> items) {
    return solvePuzzle(Placements(dog, std::move(items)), {grid});
}

}  // namespace velko::radireva
