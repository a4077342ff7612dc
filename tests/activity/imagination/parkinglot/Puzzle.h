#pragma once

#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/imagination/parkinglot/CarPark.h"

namespace velko::parkinglot {

/// The car park's rules for the search: a move slides one car to another place on its lane.
struct Slides {
    struct State {
        std::vector<int> positions;  ///< of each car along its lane

        bool operator==(const State&) const = default;
        std::size_t hash() const { return hashOf(positions); }
    };
    struct Move {
        int car;
        int position;
    };

    /// The cars' lengths and lanes; the state says where they stand.
    CarPark park;

    State start() const {
        State state;
        for (const Parked& car : park.cars()) state.positions.push_back(car.position());
        return state;
    }
    std::vector<Move> moves(const State& state) const {
        const CarPark here = park.rearranged(state.positions);
        std::vector<Move> moves;
        for (int car = 0; car < std::ssize(state.positions); ++car) {
            const Reach reach = here.reach(car);
            for (int position = reach.first; position <= reach.last; ++position) {
                if (position != state.positions[car]) moves.push_back({car, position});
            }
        }
        return moves;
    }
    State apply(State state, const Move& move) const {
        state.positions[move.car] = move.position;
        return state;
    }
    bool isSolved(const State& state) const { return park.rearranged(state.positions).isSolved(); }
};

/// The states of the largest shipped car parks.
inline constexpr SearchLimits CAR_PARK_LIMITS{.maxStates = 2'000'000};

/// A solution in the fewest moves, each a slide of one car as far as the player drags it; none if there is
/// none.
inline std::optional<std::vector<Slides::Move>> solve(const CarPark& park) {
    auto solution = solvePuzzle(Slides{park}, Slides{park}.start(), CAR_PARK_LIMITS);
    if (!solution.solved()) return std::nullopt;
    return std::move(solution.moves);
}

}  // namespace velko::parkinglot
