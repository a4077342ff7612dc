/*
 * Lists each FillIt board as a puzzle, passing its volleys, their starting state and the number of
 * moves a win takes.
 */
#include "activity/common/PuzzleLevels.h"

#include "activity/reasoning/fillit/Volleys.h"

namespace velko::fillit {
namespace {

const PuzzleLevels boards("FillIt", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto levels = readLevels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::size_t index = 0; index < levels[level].size(); ++index) {
            const Volleys volleys(levels[level][index]);
            // Both numbers count from one, so levels[0][2] is named "level 1, board 3".
            const std::string name =
                "level " + std::to_string(level + 1) + ", board " + std::to_string(index + 1);
            // A win fires every cannon once.
            puzzles.push_back(
                puzzleLevel(name, volleys, volleys.start(), std::ssize(volleys.level().cannons)));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::fillit
