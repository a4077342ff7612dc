#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Grid.h"

// The one search that proves a puzzle's levels solvable and finds their best solutions. A puzzle states its
// rules as a plain class that the search, the game's tests and its scripted player share.

namespace velko {

namespace detail {

inline void mixHash(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
}

template <class T>
concept OwnHash = requires(const T& value) {
    { value.hash() } -> std::convertible_to<std::size_t>;
};
template <class T>
concept StandardHash = requires(const T& value) {
    { std::hash<T>{}(value) } -> std::convertible_to<std::size_t>;
};

template <class T>
constexpr bool isHashable() {
    if constexpr (OwnHash<T> || StandardHash<T> || std::same_as<T, Cell>) {
        return true;
    } else if constexpr (std::ranges::range<T>) {
        return isHashable<std::ranges::range_value_t<T>>();
    } else {
        return false;
    }
}

template <class T>
void hashInto(std::size_t& seed, const T& value) {
    static_assert(isHashable<T>(), "a value that can be hashed");
    if constexpr (OwnHash<T>) {
        mixHash(seed, value.hash());
    } else if constexpr (StandardHash<T>) {
        mixHash(seed, std::hash<T>{}(value));
    } else if constexpr (std::same_as<T, Cell>) {
        mixHash(seed, std::hash<int>{}(value.col));
        mixHash(seed, std::hash<int>{}(value.row));
    } else {
        std::size_t count = 0;
        for (const auto& element : value) {
            hashInto(seed, element);
            ++count;
        }
        mixHash(seed, count);
    }
}

}  // namespace detail

/// One hash of several values: numbers, enums, cells, strings, anything with a `hash()`, and ranges of those.
/// For the `hash()` of a puzzle's state.
template <class... Values>
std::size_t hashOf(const Values&... values) {
    std::size_t seed = 0;
    (detail::hashInto(seed, values), ...);
    return seed;
}

/// A state of a puzzle: all that changes as it is played. It is hashed as `hashOf` hashes values.
template <class State>
concept PuzzleState = std::copyable<State> && std::equality_comparable<State> && detail::isHashable<State>();

/// The rules of a puzzle as the search sees them: the moves that a state allows, the state that a move leads
/// to, and whether a state is solved. All else (the board, the walls) is kept in the rules object.
template <class Rules>
concept PuzzleRules = requires(const Rules& rules, const typename Rules::State& state,
                               const typename Rules::Move& move) {
    requires PuzzleState<typename Rules::State>;
    requires std::copyable<typename Rules::Move>;
    { rules.moves(state) } -> std::ranges::input_range;
    { rules.apply(state, move) } -> std::convertible_to<typename Rules::State>;
    { rules.isSolved(state) } -> std::convertible_to<bool>;
};

/// Rules whose moves do not all cost the same: `cost` is at least 0. Without it, every move costs 1.
template <class Rules>
concept CostedPuzzleRules = PuzzleRules<Rules> &&
    requires(const Rules& rules, const typename Rules::State& state, const typename Rules::Move& move) {
    { rules.cost(state, move) } -> std::convertible_to<int>;
};

enum class Verdict {
    solved,
    unsolvable,  ///< every state that can be reached has been seen, and none is solved
    tooLarge,    ///< the search reached `SearchLimits::maxStates` first: a level that large is a fault
};

struct SearchLimits {
    /// The distinct states that a search may reach before it gives up: several times what the largest shipped
    /// level needs. A puzzle whose levels really need more passes its own.
    std::size_t maxStates = 200'000;
};

template <class Move>
struct PuzzleSolution {
    Verdict verdict = Verdict::unsolvable;
    /// The cheapest moves from the start to a solved state. Empty unless solved, and also where the start is
    /// solved already.
    std::vector<Move> moves;
    int cost = 0;
    /// The distinct states reached, the start included.
    std::size_t states = 0;

    bool solved() const { return verdict == Verdict::solved; }
};

/// Searches from `start` breadth first, or by cost where the rules give costs. Of equally good solutions it
/// always finds the same one; breadth first, the one whose moves come first in the order that the rules list
/// them.
template <PuzzleRules Rules>
PuzzleSolution<typename Rules::Move> solvePuzzle(const Rules& rules, const typename Rules::State& start,
                                                 SearchLimits limits = {}) {
    using State = typename Rules::State;
    using Move = typename Rules::Move;
    struct Hash {
        std::size_t operator()(const State& state) const { return hashOf(state); }
    };
    struct Visit {
        const State* from = nullptr;
        std::optional<Move> move;
        int cost = 0;
        bool done = false;
    };
    // Nodes of an unordered map stay where they are, so a visit can point to the state it came from.
    std::unordered_map<State, Visit, Hash> visits;
    // By cost, then in the order found: (cost, order, state).
    using Entry = std::tuple<int, std::uint64_t, const State*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::uint64_t found = 0;

    PuzzleSolution<Move> solution;
    const auto reach = [&](const State& state, const State* from, std::optional<Move> move, int cost) {
        auto [place, added] = visits.try_emplace(state);
        if (!added && (place->second.done || place->second.cost <= cost)) return;
        place->second = {from, std::move(move), cost, false};
        open.emplace(cost, found++, &place->first);
    };
    reach(start, nullptr, std::nullopt, 0);

    while (!open.empty()) {
        const auto [cost, order, state] = open.top();
        open.pop();
        Visit& visit = visits.at(*state);
        if (visit.done || visit.cost != cost) continue;
        visit.done = true;
        if (rules.isSolved(*state)) {
            solution.verdict = Verdict::solved;
            solution.cost = cost;
            for (const Visit* step = &visit; step->move; step = &visits.at(*step->from)) {
                solution.moves.push_back(*step->move);
            }
            std::ranges::reverse(solution.moves);
            break;
        }
        for (const auto& move : rules.moves(*state)) {
            int step = 1;
            if constexpr (CostedPuzzleRules<Rules>) {
                step = rules.cost(*state, move);
                if (step < 0) throw std::invalid_argument("a move of a negative cost");
            }
            reach(rules.apply(*state, move), state, Move(move), cost + step);
            if (visits.size() > limits.maxStates) {
                solution.verdict = Verdict::tooLarge;
                solution.states = visits.size();
                return solution;
            }
        }
    }
    solution.states = visits.size();
    return solution;
}

}  // namespace velko
