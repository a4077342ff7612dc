/*
 * Hands each level of RadirEva to the shared puzzle checks, as a search that places its whole
 * inventory.
 */
#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"

namespace velko::radireva {

namespace {

const PuzzleLevels boards("RadirEva", [] {
    std::vector<PuzzleLevel> levels;
    for (const Level& level : readLevels()) {
        // The size is read before the push, so names start at "entry 1".
        levels.push_back(puzzleLevel("entry " + std::to_string(levels.size() + 1),
                                     Placements({level.start, level.facing}, inventoryOf(level)),
                                     {level.grid}));
    }
    return levels;
});

}  // namespace
}  // namespace velko::radireva
