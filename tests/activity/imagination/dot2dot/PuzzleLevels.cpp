/*
 * Turns each board that readLevels gives into a named puzzle in its starting state, level by
 * level.
 */
#include "activity/common/PuzzleLevels.h"

#include "Bridges.h"

namespace velko::dot2dot {
namespace {

const PuzzleLevels boards("Dot2Dot", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto levels = readLevels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::size_t index = 0; index < levels[level].size(); ++index) {
            // Names count from 1 and the indices from 0, so levels[0][2] is "level 1, board 3".
            const std::string name =
                "level " + std::to_string(level + 1) + ", board " + std::to_string(index + 1);
            const Layout& layout = levels[level][index];
            puzzles.push_back(puzzleLevel(name, Bridges{}, Bridges::start(layout)));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::dot2dot
