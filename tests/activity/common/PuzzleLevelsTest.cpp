/*
 * Searches the levels of each registered game, with one test instance per game. The registry is
 * filled by the constructors of static objects, and the parameters are read from it.
 */
#include "PuzzleLevels.h"

#include <gmock/gmock.h>

#include "drive/Driver.h"

// Every shipped level of every game that declares its puzzle rules. A game joins by declaring them.

namespace velko {
namespace {

class ShippedPuzzles : public testing::TestWithParam<const PuzzleLevels*> {};

TEST_P(ShippedPuzzles, EveryLevelIsSolvedAndInItsStatedOptimum) {
    const PuzzleLevels& game = *GetParam();
    // The driver must be running before `levels()` is called and stay alive through it.
    Driver driver({.game = game.game()});
    const std::vector<PuzzleLevel> levels = game.levels();
    ASSERT_FALSE(levels.empty());
    for (const PuzzleLevel& level : levels) {
        SCOPED_TRACE(level.name);
        const PuzzleSolution<int> found = level.search();
        EXPECT_EQ(found.verdict, Verdict::solved) << "after " << found.states << " states";
        if (found.solved() && level.optimum) {
            EXPECT_EQ(found.cost, *level.optimum);
        }
    }
}

// googletest evaluates the values when it is initialised, after static construction, so the order
// in which source files register does not matter.
INSTANTIATE_TEST_SUITE_P(, ShippedPuzzles, testing::ValuesIn(PuzzleLevels::all()),
                         [](const auto& game) { return game.param->game(); });
// With no game registered the suite has no instances, which googletest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedPuzzles);

}  // namespace
}  // namespace velko
