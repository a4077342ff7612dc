/*
 * Checks the route search on square and hexagonal boards drawn as text, where # is a wall. The
 * drawings become walled boards, and the searches are compared by the cells they visit, their cost
 * and the order in which they try neighbours. That order matters because it decides between routes
 * of equal cost.
 */
#include <gmock/gmock.h>

#include "activity/common/AstarHexa.h"
#include "activity/common/WalledBoard.h"

namespace velko {
namespace {

using Cells = std::vector<Cell>;

WalledBoard boardOf(const std::vector<std::string>& lines) {
    // The lines are captured by copy, so the board may outlive the drawing it was made from. The
    // drawing needs at least one line, and the first one sets the width.
    return {static_cast<int>(lines.front().size()), static_cast<int>(lines.size()),
            [lines](Cell cell) { return lines.at(cell.row).at(cell.col) == '#'; }};
}

TEST(Astar, FindsTheCheapestRouteAndPricesWalls) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        Cell goal;
        Cells cells;
        double cost;
    };
    // The costs fit a step priced as the sum of its two cells, 1 for an open cell and 10000 for a
    // wall. Two open steps cost 2 * 2 = 4; going through one wall costs 10001 in and 10001 out,
    // 20002. A wall is thus dear but not closed.
    const Case cases[] = {
        {"already there", {".."}, {0, 0}, {{0, 0}}, 0},
        {"of equal routes the one to the right", {"..", ".."}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}, 4},
        {"round a wall", {".#.", "..."}, {2, 0}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}, 8},
        {"through a wall if need be", {".#.", ".#."}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}, 20002},
        {"out of a blocked start", {"#."}, {1, 0}, {{0, 0}, {1, 0}}, 10001},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const WalledBoard board = boardOf(each.lines);
        const Route route = Astar(board, {.allowDiag = false}).search({0, 0}, each.goal).value();
        EXPECT_EQ(route.cells, each.cells);
        EXPECT_EQ(route.cost, each.cost);
    }
}

TEST(Astar, TriesDiagonalsLastAndPricesThemByLength) {
    const WalledBoard board = boardOf({"...", "...", "..."});
    const Astar astar(board);
    EXPECT_EQ(astar.neighborsOf({1, 1}),
              (Cells{{2, 1}, {1, 2}, {0, 1}, {1, 0}, {0, 2}, {2, 2}, {0, 0}, {2, 0}}));
    // Two diagonal steps, each a straight step's 2 times the square root of 2.
    EXPECT_DOUBLE_EQ(astar.search({2, 2}, {0, 0}).value().cost, 4 * std::numbers::sqrt2);
}

TEST(Astar, FailsOffTheBoardAndOnceItsTimeHasPassed) {
    const WalledBoard board = boardOf({"...."});
    std::chrono::steady_clock::time_point time;
    // Each reading moves the clock on by a second, so the search runs out of time after a fixed
    // number of readings, however fast the machine is.
    const Astar astar(board, {.now = [&time] { return time += 1s; }});
    EXPECT_TRUE(astar.search({0, 0}, {1, 0}));
    EXPECT_FALSE(astar.search({0, 0}, {2, 0}));
    EXPECT_FALSE(Astar(board).search({0, 0}, {4, 0}));
    EXPECT_FALSE(Astar(board).search({-1, 0}, {0, 0}));
}

TEST(AstarHexa, ShiftsOddRowsToTheRight) {
    const WalledBoard board = boardOf({"...", ".#.", "...", "..."});
    const AstarHexa astar(board);
    // Cell {0, 1} has no left neighbour on the board, so five remain. The wall at {1, 1} is listed
    // all the same, since walls are priced and not left out.
    EXPECT_EQ(astar.neighborsOf({0, 1}), (Cells{{1, 1}, {1, 2}, {0, 2}, {0, 0}, {1, 0}}));
    EXPECT_EQ(astar.neighborsOf({1, 2}), (Cells{{2, 2}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {1, 1}}));

    const Route route = astar.search({1, 0}, {2, 2}).value();
    // The two steps through the wall at {1, 1} would cost 20002, so the route goes round it in
    // three steps of 2.
    EXPECT_EQ(route.cells, (Cells{{1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(route.cost, 6);
}

}  // namespace
}  // namespace velko
