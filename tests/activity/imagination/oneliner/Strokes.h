#pragma once

#include <optional>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/imagination/oneliner/Figure.h"

namespace velko::oneliner {

/// A figure's rules for the search: a move touches a point, which begins the stroke or draws a line to it.
struct Strokes {
    Figure figure;

    struct State {
        Stroke stroke;

        bool operator==(const State& other) const {
            return stroke.current() == other.stroke.current() && stroke.links() == other.stroke.links();
        }
        std::size_t hash() const {
            std::vector<int> ends;
            for (const auto& [a, b] : stroke.links()) ends.insert(ends.end(), {a, b});
            return hashOf(stroke.current().value_or(-1), ends);
        }
    };
    using Move = int;

    State start() const { return {Stroke(figure)}; }

    std::vector<Move> moves(const State& state) const {
        std::vector<Move> moves;
        const std::optional<int> current = state.stroke.current();
        for (int point = 0; point < std::ssize(figure.locations); ++point) {
            if (!current) {
                moves.push_back(point);
                continue;
            }
            const auto link = std::minmax(*current, point);
            if (std::ranges::find(state.stroke.links(), std::pair(link.first, link.second)) !=
                state.stroke.links().end()) {
                moves.push_back(point);
            }
        }
        return moves;
    }
    State apply(State state, const Move& point) const {
        state.stroke.touch(point);
        return state;
    }
    bool isSolved(const State& state) const { return state.stroke.isDone(); }
};

/// The points to touch in turn, the first included; none if the figure cannot be traced in one stroke.
inline std::optional<std::vector<int>> solve(const Figure& figure) {
    const Strokes rules{figure};
    auto solution = solvePuzzle(rules, rules.start());
    if (!solution.solved()) return std::nullopt;
    return std::move(solution.moves);
}

}  // namespace velko::oneliner
