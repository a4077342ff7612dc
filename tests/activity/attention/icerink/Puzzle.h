#pragma once

#include <vector>

#include "activity/attention/icerink/Rink.h"
#include "activity/common/PuzzleSearch.h"

namespace velko::icerink {

/// The rink's rules for the search: a move sends a penguin sliding until something stops it.
struct Slides {
    struct State {
        Rink rink;

        bool operator==(const State& other) const { return rink.penguins() == other.rink.penguins(); }
        std::size_t hash() const { return hashOf(rink.penguins()); }
    };
    struct Move {
        int penguin;
        Direction direction;
    };

    std::vector<Move> moves(const State& state) const {
        std::vector<Move> moves;
        for (int penguin = 0; penguin < std::ssize(state.rink.penguins()); ++penguin) {
            for (const Direction direction : DIRECTIONS) moves.push_back({penguin, direction});
        }
        return moves;
    }
    State apply(State state, const Move& move) const {
        while (state.rink.step(move.penguin, move.direction)) continue;
        return state;
    }
    bool isSolved(const State& state) const { return state.rink.isSolved(); }
};

/// A shortest solution; none if the rink cannot be solved.
inline std::optional<std::vector<Slides::Move>> solve(const Rink& rink) {
    auto solution = solvePuzzle(Slides{}, {rink});
    if (!solution.solved()) return std::nullopt;
    return std::move(solution.moves);
}

}  // namespace velko::icerink
