#include "activity/common/PuzzleLevels.h"
#include "Player.h"

namespace velko::bontewinter {
namespace {

const PuzzleLevels levels("BonteWinter", [] {
    // The rounds keep a pointer to their level, so the levels must outlive every search.
    static std::vector<std::vector<Level>> data;
    data = readLevels();
    std::vector<PuzzleLevel> puzzles;
    for (std::size_t level = 0; level < data.size(); ++level) {
        for (std::size_t index = 0; index < data[level].size(); ++index) {
            puzzles.push_back(
                puzzleLevel("level " + std::to_string(level + 1) + "-" + std::to_string(index + 1),
                            Round::Search{}, searchStart(Round(data[level][index]))));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::bontewinter
