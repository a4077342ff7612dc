/*
 * Turns each WareHouse map into a level for the shared puzzle code, numbered from 1, with its push
 * rules and start state.
 */
#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"
#include "activity/reasoning/warehouse/Game.h"

namespace velko::warehouse {
namespace {

const PuzzleLevels maps("WareHouse", [] {
    std::vector<PuzzleLevel> levels;
    for (const Board& map : readMaps()) {
        const Pushes pushes(map);
        levels.push_back(puzzleLevel("map " + std::to_string(levels.size() + 1), pushes, pushes.start()));
    }
    return levels;
});

}  // namespace
}  // namespace velko::warehouse
