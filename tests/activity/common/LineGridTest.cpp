#include "activity/common/LineGrid.h"

#include <gmock/gmock.h>

#include <set>

namespace velko {
namespace {

/// A grid drawn row by row: a letter per kind from 'A', '.' for an empty cell.
Random random(1);

LineGrid gridOf(const std::vector<std::string>& rows, int kinds = 5) {
    LineGrid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), kinds, 4, random);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            const char c = rows[row][col];
            grid.set({col, row}, c == '.' ? LineGrid::EMPTY : c - 'A');
        }
    }
    return grid;
}

std::vector<std::string> picture(const LineGrid& grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid.rows(); ++row) {
        std::string line;
        for (int col = 0; col < grid.cols(); ++col) {
            const int kind = grid.at({col, row});
            line += kind == LineGrid::EMPTY ? '.' : static_cast<char>('A' + kind);
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(LineGrid, ADealHoldsNoLineAndDrawsFromItsBagAsFromARing) {
    for (const auto& [cols, rows, kinds] :
         {std::tuple{18, 10, 7}, {18, 14, 7}, {13, 6, 5}, {13, 9, 5}, {8, 8, 3}}) {
        const int copies = (3 * rows * cols + kinds - 1) / kinds;
        LineGrid grid(cols, rows, kinds, copies, random);
        for (int deal = 0; deal < 20; ++deal) {
            grid.deal();
            EXPECT_THAT(grid.allInLines(), testing::IsEmpty());
            for (int row = 0; row < rows; ++row) {
                for (int col = 0; col < cols; ++col) ASSERT_NE(grid.at({col, row}), LineGrid::EMPTY);
            }
        }
    }
    // A bag of one copy each deals its ring over and over. A kind turned away goes to the end all the same:
    // the third row's first draw would complete a column, so that row is the ring turned by one.
    LineGrid ring(3, 3, 3, 1, random);
    ring.deal();
    const std::vector<std::string> rows = picture(ring);
    EXPECT_EQ(std::set<char>(rows[0].begin(), rows[0].end()).size(), 3);
    EXPECT_EQ(rows[1], rows[0]);
    EXPECT_EQ(rows[2], rows[0].substr(1) + rows[0][0]);
}

TEST(LineGrid, ASwapStandsOnlyWhereItLinesUp) {
    LineGrid grid = gridOf({"ABAC", "CADE", "EBCD"});
    const std::vector<std::string> before = picture(grid);
    EXPECT_FALSE(grid.trySwap({3, 0}, {3, 1}));
    EXPECT_EQ(picture(grid), before);
    EXPECT_TRUE(grid.wouldLine({1, 0}, {1, 1}));
    EXPECT_EQ(picture(grid), before);
    ASSERT_TRUE(grid.trySwap({1, 1}, {1, 0}));
    EXPECT_EQ(picture(grid), (std::vector<std::string>{"AAAC", "CBDE", "EBCD"}));
    EXPECT_THAT(grid.lineThrough({1, 0}), testing::UnorderedElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 0}));
    EXPECT_THAT(grid.lineThrough({1, 1}), testing::IsEmpty());
}

TEST(LineGrid, ALineIsTakenWithTheCrossingLineThroughTheSameTileCountedOnce) {
    struct Case {
        std::vector<std::string> rows;
        Cell through;
        std::size_t cleared;
    };
    const std::vector<Case> cases{
        {{"AAAB", "BCDE", "CDEB"}, {1, 0}, 3},  // a line of three
        {{"AAAA", "BCDE", "CDEB"}, {3, 0}, 4},  // of four
        {{"ABCD", "ABCD", "AAAE"}, {0, 2}, 5},  // an L through its corner
        {{"BACD", "AAAE", "CADB"}, {1, 1}, 5},  // a cross
        {{"BACD", "AAAE", "CADB"}, {0, 1}, 3},  // the same cross, seen from an end of its row
        {{"AABA", "BCDE", "CDEB"}, {0, 0}, 0},  // no line
        {{"A.AA", "BCDE", "CDEB"}, {1, 0}, 0},  // an empty cell is in no line, nor bridges one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gridOf(c.rows).lineThrough(c.through).size(), c.cleared) << c.rows[0] << " " << c.rows[1];
    }
    // All lines at once, from the bottom row up: the cross's middle row comes before its top.
    EXPECT_EQ(gridOf({"BACD", "AAAE", "CADB"}).allInLines().front(), (Cell{1, 2}));
    EXPECT_EQ(gridOf({"BACD", "AAAE", "CADB"}).allInLines().size(), 5);
}

TEST(LineGrid, TilesFallInTheirOrderAndNewOnesCompleteLinesWithWhatIsThere) {
    LineGrid grid = gridOf({"AB.", ".C.", "D..", ".EA"}, 3);
    const std::vector<LineGrid::Fall> falls = grid.fall();
    EXPECT_EQ(picture(grid), (std::vector<std::string>{"...", ".B.", "AC.", "DEA"}));
    EXPECT_EQ(falls.size(), 4);
    // The drops go from the bottom row up: the second completes a column with the first.
    LineGrid column = gridOf({".B", ".C", "BA", "BD"}, 4);
    const std::vector<LineGrid::Drop> drops = column.refill();
    ASSERT_EQ(drops.size(), 2);
    EXPECT_EQ(drops[0].cell, (Cell{0, 1}));
    EXPECT_EQ(drops[0].completesLine, drops[0].kind == 1);
    EXPECT_EQ(drops[1].cell, (Cell{0, 0}));
    EXPECT_EQ(drops[1].completesLine, column.inLine({0, 0}));
}

}  // namespace
}  // namespace velko
