/*
 * Makes one puzzle of each rack in each SortingSpheres level, to be searched by the rules in
 * Pours.
 */
#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"

namespace velko::sortingspheres {
namespace {

const PuzzleLevels racks("SortingSpheres", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto levels = readLevels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::size_t index = 0; index < levels[level].size(); ++index) {
            // Both numbers count from one, so levels[0][1] is named "level 1, rack 2".
            const std::string name =
                "level " + std::to_string(level + 1) + ", rack " + std::to_string(index + 1);
            puzzles.push_back(puzzleLevel(name, Pours{}, {Rack(levels[level][index])}));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::sortingspheres
