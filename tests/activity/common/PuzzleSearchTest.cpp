/*
 * Checks the puzzle search on a small number game whose answers can be worked out by hand, and the
 * undo history beside it. One rule set has no costs, so the search minimises moves; the other
 * derives from it and adds `cost`, which makes the search minimise the sum instead. Both share the
 * moves and the goal test.
 */
#include "activity/common/PuzzleSearch.h"

#include <gmock/gmock.h>

#include "activity/common/UndoHistory.h"

namespace velko {
namespace {

using testing::Each;
using testing::ElementsAre;

enum class Step { addOne, twice };

/// From a number, reach `goal` by adding one or doubling, never passing `ceiling`.
struct Counting {
    using State = int;
    using Move = Step;

    int goal = 10;
    int ceiling = 100;
    // The order here is the order in which `moves` lists the steps, and it decides between equally
    // short solutions.
    std::vector<Step> allowed{Step::addOne, Step::twice};

    std::vector<Step> moves(int number) const {
        std::vector<Step> moves;
        for (const Step step : allowed) {
            // Moves past the ceiling are never offered, which keeps the number of states finite.
            if (apply(number, step) <= ceiling) moves.push_back(step);
        }
        return moves;
    }
    int apply(int number, Step step) const { return step == Step::addOne ? number + 1 : number * 2; }
    bool isSolved(int number) const { return number == goal; }
};

/// The same, where doubling costs five.
struct DearDoubling : Counting {
    int cost(int, Step step) const { return step == Step::twice ? 5 : 1; }
};

// Declaring `cost` is all that turns plain rules into costed ones.
static_assert(PuzzleRules<Counting> && !CostedPuzzleRules<Counting> && CostedPuzzleRules<DearDoubling>);
static_assert(PuzzleState<std::vector<Cell>> && !PuzzleState<std::vector<Point>>, "a state needs a hash");

// Plays the moves through the rules alone, so a solution is checked without trusting the search's
// own account of it.
int replay(const Counting& rules, int start, const std::vector<Step>& moves) {
    for (const Step step : moves) start = rules.apply(start, step);
    return start;
}

TEST(PuzzleSearch, FindsTheFewestMovesAndTheyReachTheGoal) {
    const Counting rules;
    const auto solution = solvePuzzle(rules, 1);
    ASSERT_TRUE(solution.solved());
    // The way is 1, 2, 4, 5, 10. The step from 1 to 2 can be an addition or a doubling, so two
    // solutions tie.
    EXPECT_EQ(solution.cost, 4);
    EXPECT_EQ(solution.moves.size(), 4);
    EXPECT_EQ(replay(rules, 1, solution.moves), 10);
    // Of the solutions of four moves, the one whose moves the rules list first.
    EXPECT_THAT(solution.moves, ElementsAre(Step::addOne, Step::twice, Step::addOne, Step::twice));

    const auto atOnce = solvePuzzle(rules, 10);
    EXPECT_TRUE(atOnce.solved());
    EXPECT_TRUE(atOnce.moves.empty());
    // The start itself counts as a state.
    EXPECT_EQ(atOnce.states, 1);
}

TEST(PuzzleSearch, SaysUnsolvableOnlyOnceEveryStateIsSeen) {
    // Doubling from 1 skips 3, and 128 is over the ceiling, so the search runs dry.
    const Counting rules{.goal = 3, .ceiling = 64, .allowed = {Step::twice}};
    const auto solution = solvePuzzle(rules, 1);
    EXPECT_EQ(solution.verdict, Verdict::unsolvable);
    EXPECT_TRUE(solution.moves.empty());
    EXPECT_EQ(solution.states, 7) << "1, 2, 4 ... 64";
}

TEST(PuzzleSearch, GivesUpAtTheStateCapRatherThanSearchingWithoutEnd) {
    // Half the maximum is the largest ceiling at which `apply` can still double any number reached
    // without overflowing an int.
    const Counting endless{.goal = 0, .ceiling = std::numeric_limits<int>::max() / 2};
    const auto solution = solvePuzzle(endless, 1, {.maxStates = 1000});
    EXPECT_EQ(solution.verdict, Verdict::tooLarge);
    // The state that breaks the cap is counted too.
    EXPECT_EQ(solution.states, 1001);

    const Counting near{.goal = 10};
    EXPECT_EQ(solvePuzzle(near, 1, {.maxStates = 5}).verdict, Verdict::tooLarge);
    EXPECT_TRUE(solvePuzzle(near, 1, {.maxStates = 50}).solved());
}

TEST(PuzzleSearch, WithCostsFindsTheCheapestWayThoughItTakesMoreMoves) {
    // The inner braces fill the `Counting` base.
    const DearDoubling rules{{.goal = 8}};
    const auto solution = solvePuzzle(rules, 1);
    ASSERT_TRUE(solution.solved());
    // Seven additions cost 7; adding up to 4 and doubling once would cost 3 + 5 = 8.
    EXPECT_EQ(solution.cost, 7);
    EXPECT_THAT(solution.moves, Each(Step::addOne));

    // From 4 to 16: doubling twice is fewest (2 moves, cost 10), four additions and one doubling cheapest
    // (9).
    const auto fromFour = solvePuzzle(DearDoubling{{.goal = 16}}, 4);
    EXPECT_EQ(fromFour.cost, 9);
    EXPECT_THAT(fromFour.moves,
                ElementsAre(Step::addOne, Step::addOne, Step::addOne, Step::addOne, Step::twice));
    // The same puzzle without costs takes the two doublings.
    EXPECT_EQ(solvePuzzle(Counting{.goal = 16}, 4).moves.size(), 2);
}

TEST(UndoHistory, TakesBackTheNewestFirstAndThenNothing) {
    UndoHistory<std::string> history;
    EXPECT_EQ(history.undo(), std::nullopt);
    history.remember("dealt");
    history.remember("one push");
    EXPECT_EQ(history.undo(), "one push");
    EXPECT_EQ(history.undo(), "dealt");
    EXPECT_EQ(history.undo(), std::nullopt);
}

}  // namespace
}  // namespace velko
