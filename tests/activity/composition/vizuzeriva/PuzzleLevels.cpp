/*
 * Turns each board that readLayouts returns into a named puzzle, with Slides as its rules and the
 * board as its start.
 */
#include "activity/common/PuzzleLevels.h"

#include "Solver.h"
#include "activity/composition/vizuzeriva/Game.h"

namespace velko::vizuzeriva {
namespace {

const PuzzleLevels layouts("VizuzeRiva", [] {
    std::vector<PuzzleLevel> puzzles;
    const std::vector<std::vector<Board>> groups = readLayouts();
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (std::size_t index = 0; index < groups[group].size(); ++index) {
            // Names count from one, so groups[1][2] becomes "group 2, layout 3".
            const std::string name =
                "group " + std::to_string(group + 1) + ", layout " + std::to_string(index + 1);
            puzzles.push_back(puzzleLevel(name, Slides{}, {groups[group][index]}));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::vizuzeriva
