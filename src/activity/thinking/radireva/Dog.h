#pragma once

#include "Level.h"

namespace velko::radireva {

/// The rules of the run. Each call looks at the grid as it is just then, so items may be placed on the way.
struct Dog {
    /// What the dog does next, and which call follows it.
    enum class Act {
        jump,  ///< to `target`; then `arrive`
        ride,  ///< an escalator carries it to `target`; then `arrive`
        turn,  ///< it has turned right; then `depart`
        land,  ///< on plain ground; then `depart`
        win,
        lose,
    };

    Cell position;
    Direction orientation = Direction::right;
    Cell target = position;

    Act depart(const Grid<Code>& grid);
    Act arrive(const Grid<Code>& grid);

    auto operator<=>(const Dog&) const = default;

private:
    Act turn();
    Act escalate(const Grid<Code>& grid);
};

}  // namespace velko::radireva
