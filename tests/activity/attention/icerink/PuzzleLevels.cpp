/*
 * Turns every rink of every level into a puzzle for the shared search, with its rules, its start
 * and its perfect count.
 */
#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"

namespace velko::icerink {
namespace {

const PuzzleLevels rinks("IceRink", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto levels = readLevels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::size_t index = 0; index < levels[level].size(); ++index) {
            const Rink& rink = levels[level][index];
            // Both numbers count from 1: the first rink is "level 1, rink 1".
            const std::string name =
                "level " + std::to_string(level + 1) + ", rink " + std::to_string(index + 1);
            puzzles.push_back(puzzleLevel(name, Slides{}, {rink}, rink.perfect()));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::icerink
