#include "activity/common/PuzzleLevels.h"

#include "activity/reasoning/cookietrail/Trail.h"

namespace velko::cookietrail {
namespace {

const PuzzleLevels boards("CookieTrail", [] {
    std::vector<PuzzleLevel> puzzles;
    const auto levels = readLevels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::size_t index = 0; index < levels[level].size(); ++index) {
            const Trail trail(levels[level][index]);
            const std::string name =
                "level " + std::to_string(level + 1) + ", board " + std::to_string(index + 1);
            // Every crystal is mined once, whatever the order: the cost of a solution is their number.
            puzzles.push_back(puzzleLevel(name, trail, trail.start(), std::ssize(trail.field().crystals)));
        }
    }
    return puzzles;
});

}  // namespace
}  // namespace velko::cookietrail
