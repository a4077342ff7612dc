/*
 * Checks that jigsaw pieces have the right source rectangles and fit together without gap or
 * overlap.
 */
#include "activity/common/JigsawCut.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velko {
namespace {

using enum PieceBorders::Edge;

TEST(JigsawCut, OnlyTabsWidenAPiece) {
    const Cell cell{1, 1};
    // A tab reaches out by an eighth of the side, 320 / 8 = 40, so four tabs give 320 + 2 * 40 =
    // 400. Blanks cut inwards and leave the rectangle alone. In the last case 90 / 8 = 11.25
    // counts as 11.
    EXPECT_EQ((PieceBorders{cell, {320, 320}, tab, tab, tab, tab}.sourceRect()), Rect(280, 280, 400, 400));
    EXPECT_EQ((PieceBorders{cell, {320, 320}, blank, blank, blank, tab}.sourceRect()),
              Rect(320, 320, 360, 320));
    EXPECT_EQ((PieceBorders{cell, {90, 80}, tab, flat, tab, flat}.sourceRect()), Rect(79, 70, 101, 90));
}

TEST(JigsawCut, ThePiecesCoverThePictureExactlyOnce) {
    Random random(5);
    const auto pieces = calculatePieceBorders(4, 3, {240, 160}, random);
    std::vector<Path> outlines;
    for (const PieceBorders& piece : pieces) {
        EXPECT_EQ(piece.right == flat, piece.cell.col == 3);
        EXPECT_EQ(piece.down == flat, piece.cell.row == 2);
        // An outline starts at its own source rectangle, so it is moved to its place in the
        // picture before the pieces are compared.
        outlines.push_back(piece.outline().transformed(Matrix::translation(piece.sourceRect().origin())));
        EXPECT_EQ(outlines.back().bounds(), piece.sourceRect());
    }
    // The odd fraction keeps the samples off the whole-numbered edges between pieces, where it
    // would be unclear which one holds the point. Starting outside the picture also catches tabs
    // on its rim.
    for (double y = -30.3; y < 520; y += 7) {
        for (double x = -30.3; x < 1000; x += 7) {
            const auto covering = std::ranges::count_if(outlines, [&](const Path& path) {
                return path.contains({x, y});
            });
            ASSERT_EQ(covering, Rect(0, 0, 960, 480).contains(Point{x, y}) ? 1 : 0) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace velko
