#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activity/common/PuzzleSearch.h"

namespace velko {

/// One shipped level, ready to be searched.
struct PuzzleLevel {
    std::string name;  ///< for failure messages
    /// What the level's data says that its best solution costs, if it says.
    std::optional<int> optimum;
    /// Searches the level, and returns the solution without its moves.
    std::function<PuzzleSolution<int>()> search;
};

template <PuzzleRules Rules>
PuzzleLevel puzzleLevel(std::string name, Rules rules, typename Rules::State start,
                        std::optional<int> optimum = std::nullopt, SearchLimits limits = {}) {
    return {std::move(name), optimum, [rules = std::move(rules), start = std::move(start), limits] {
                const auto found = solvePuzzle(rules, start, limits);
                return PuzzleSolution<int>{
                    .verdict = found.verdict, .cost = found.cost, .states = found.states};
            }};
}

/// A game that declares its puzzle rules: its shipped levels, which a shared test proves solvable, each in
/// its stated optimum. A game joins by defining one of these in a source file of its test folder:
///
///     const PuzzleLevels levels("IceRink", [] { ... return levels; });
class PuzzleLevels {
public:
    /// `game` is the class name of the game's main class; `levels` reads them while that game runs.
    PuzzleLevels(std::string game, std::function<std::vector<PuzzleLevel>()> levels)
        : _game(std::move(game)), _levels(std::move(levels)) {
        registry().push_back(this);
    }
    PuzzleLevels(const PuzzleLevels&) = delete;
    PuzzleLevels& operator=(const PuzzleLevels&) = delete;

    /// Those of the games in this build, in no particular order.
    static const std::vector<const PuzzleLevels*>& all() { return registry(); }

    const std::string& game() const { return _game; }
    std::vector<PuzzleLevel> levels() const { return _levels(); }

private:
    static std::vector<const PuzzleLevels*>& registry() {
        static std::vector<const PuzzleLevels*> games;
        return games;
    }

    std::string _game;
    std::function<std::vector<PuzzleLevel>()> _levels;
};

}  // namespace velko
