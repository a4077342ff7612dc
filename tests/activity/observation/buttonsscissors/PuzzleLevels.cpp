#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"
#include "app/view/base/GameFolder.h"

namespace velko::buttonsscissors {
namespace {

// The layouts do not follow the height: the jeans are scaled to fit it.
const PuzzleLevels layouts("ButtonsScissors", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto groups = readLayouts(dataXML());
    for (std::size_t level = 0; level < groups.size(); ++level) {
        for (std::size_t index = 0; index < groups[level].size(); ++index) {
            const std::string name =
                "level " + std::to_string(level + 1) + ", layout " + std::to_string(index + 1);
            puzzles.push_back(puzzleLevel(name, Cuts{}, {Board(groups[level][index])}));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::buttonsscissors
