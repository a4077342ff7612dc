/*
 * Turns each board of each level of the running DoviduRuvavizi into a puzzle, built from the
 * level's own data, its instructions and an empty set of cards.
 */
#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"
#include "activity/imagination/doviduruvavizi/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::doviduruvavizi {
namespace {

const PuzzleLevels boards("DoviduRuvavizi", [] {
    const auto& game = dynamic_cast<const Game&>(runningActivity().game());
    std::vector<PuzzleLevel> puzzles;
    for (std::size_t block = 0; block < game.levels().size(); ++block) {
        for (std::size_t index = 0; index < game.levels()[block].size(); ++index) {
            const Level& level = game.levels()[block][index];
            // Indices count from zero but names from one: block 1, index 0 is "level 2, board 1".
            const std::string name =
                "level " + std::to_string(block + 1) + ", board " + std::to_string(index + 1);
            puzzles.push_back(puzzleLevel(name, Cards{}, Board(level), level.instructions));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::doviduruvavizi
