#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"
#include "app/view/base/GameFolder.h"

namespace velko::vovivizizi {
namespace {

// The boards do not follow the height: the game scales them to fit it.
const PuzzleLevels boards("VovivIzizi", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto groups = readBoards(dataXML());
    for (std::size_t level = 0; level < groups.size(); ++level) {
        for (std::size_t index = 0; index < groups[level].size(); ++index) {
            const Mirrors rules(groups[level][index]);
            const std::string name =
                "level " + std::to_string(level + 1) + ", board " + std::to_string(index + 1);
            puzzles.push_back(puzzleLevel(name, rules, rules.start()));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::vovivizizi
