/*
 * Turns each board of ZeroNumbers' data file into a puzzle for the shared puzzle checks, pairing
 * the board's rules with its starting position.
 */
#include "activity/common/PuzzleLevels.h"

#include "activity/thinking/zeronumbers/Board.h"
#include "app/view/base/GameFolder.h"

namespace velko::zeronumbers {
namespace {

const PuzzleLevels boards("ZeroNumbers", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto levels = Level::readAll(dataXML());
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Level& level = levels[index];
        const Sweeps rules(level);
        // Names count from 1, so index 0 becomes "board 1".
        puzzles.push_back(puzzleLevel("board " + std::to_string(index + 1), rules, rules.start(level)));
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::zeronumbers
