#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/reasoning/sortingspheres/Rack.h"

namespace velko::sortingspheres {

/// The rack's rules for the search. Racks that differ only in the order of their tubes are one state, and
/// moves that can gain nothing are left out: out of a finished tube, a tube of one colour into an empty
/// one, or into any but the first empty tube.
struct Pours {
    struct State {
        Rack rack;

        std::vector<Rack::Tube> sorted() const {
            std::vector<Rack::Tube> tubes = rack.tubes();
            std::ranges::sort(tubes);
            return tubes;
        }
        bool operator==(const State& other) const { return sorted() == other.sorted(); }
        std::size_t hash() const { return hashOf(sorted()); }
    };
    struct Move {
        int from;
        int to;
    };

    std::vector<Move> moves(const State& state) const {
        const Rack& rack = state.rack;
        std::vector<Move> moves;
        int firstEmpty = -1;
        for (int tube = 0; tube < rack.count() && firstEmpty < 0; ++tube) {
            if (rack.isEmpty(tube)) firstEmpty = tube;
        }
        for (int from = 0; from < rack.count(); ++from) {
            if (rack.isEmpty(from) || rack.isComplete(from)) continue;
            const Rack::Tube& spheres = rack.tubes()[from];
            const bool oneColour = std::ranges::count(spheres, spheres.front()) == std::ssize(spheres);
            for (int to = 0; to < rack.count(); ++to) {
                if (!rack.canMove(from, to)) continue;
                if (rack.isEmpty(to) && (to != firstEmpty || oneColour)) continue;
                moves.push_back({from, to});
            }
        }
        return moves;
    }
    State apply(State state, const Move& move) const {
        state.rack.move(move.from, move.to);
        return state;
    }
    bool isSolved(const State& state) const { return state.rack.isSolved(); }
};

/// A shortest way to sort the rack; none if it cannot be sorted.
inline std::optional<std::vector<Pours::Move>> solve(const Rack& rack) {
    auto solution = solvePuzzle(Pours{}, {rack});
    if (!solution.solved()) return std::nullopt;
    return std::move(solution.moves);
}

}  // namespace velko::sortingspheres
