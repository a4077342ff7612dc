#include "activity/common/PuzzleLevels.h"

#include "Strokes.h"

namespace velko::oneliner {
namespace {

const PuzzleLevels figures("OneLiner", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto all = readFigures();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Strokes rules{all[index]};
        // A stroke takes one touch to begin and one for each line.
        puzzles.push_back(puzzleLevel("figure " + std::to_string(index + 1), rules, rules.start(),
                                      static_cast<int>(all[index].links.size()) + 1));
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::oneliner
