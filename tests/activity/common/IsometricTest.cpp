/*
 * Checks the isometric projection, the grid of diamonds built on it, and the order and contents of
 * the pieces that stand on its tiles. The projection tests need no stage; the tests of pieces put
 * real nodes on one, because sorting also rearranges the stage's children.
 */
#include "activity/common/IsoGrid.h"
#include "activity/common/IsoTile.h"
#include "engine/EngineFixture.h"

namespace velko {
namespace {

using testing::ElementsAre;

constexpr double ROUNDING = 1e-9;

TEST(Isometric, ProjectsAndFindsTheGroundAgain) {
    const Isometric standard;
    // The numbers are those of a turn by 45 degrees and a tilt of 30: sin 45 * sin 30 = 0.3536 and
    // cos 30 = 0.8660.
    EXPECT_LT(distance(standard.mapToScreen({.x = 1}), {0.7071067811865476, 0.3535533905932737}), ROUNDING);
    EXPECT_LT(distance(standard.mapToScreen({.y = 1}), {0, 0.8660254037844387}), ROUNDING);
    EXPECT_LT(distance(standard.mapToScreen({.z = 1}), {0.7071067811865475, -0.3535533905932737}), ROUNDING);

    const Isometric steep(50);
    // A screen point fits many points in space, so the way back finds the one on the ground, where
    // y is 0.
    const Coordinate ground = steep.mapToIsoWorld(steep.mapToScreen({.x = 30, .z = -70}));
    EXPECT_LT(distance({ground.x, ground.z}, {30, -70}), ROUNDING);
    EXPECT_EQ((Coordinate{.x = 0.1, .z = -2}).toString(), "x: 0.1, y: 0, z: -2");
}

TEST(IsoGrid, LaysOutDiamondsAndReadsATouchOneColumnEarly) {
    const IsoGrid grid(128);
    // The side whose diamond is 128 wide: 128 / sqrt(2).
    EXPECT_NEAR(grid.tileSize(), 90.50966799187808, ROUNDING);
    // A column moves the point by (64, 32) and a row by (-64, 32), so {3, 1} lies at (192 - 64, 96
    // + 32).
    EXPECT_LT(distance(grid.screenOf({3, 1}), {128, 128}), ROUNDING);
    // The offsets stay just inside a diamond reaching 64 to the sides and 32 up and down. A touch
    // there reads as column 2, not 3.
    for (const Point offset : {Point{0, 0}, {60, 0}, {-60, 0}, {0, 30}, {0, -30}}) {
        EXPECT_EQ(grid.cellAt(grid.screenOf({3, -2}) + offset), (Cell{2, -2}));
    }
}

class IsoPieces : public EngineFixture {
protected:
    Ptr<IsoItem> pieceAt(Footprint footprint) {
        auto piece = stage.add<IsoItem>();
        piece->footprint = footprint;
        return piece;
    }
};

TEST_F(IsoPieces, StandBehindOnlyWhatLiesInFrontOnBothAxes) {
    const auto beam = stage.add<Node>();
    const auto front = pieceAt({1, 1});
    const auto left = pieceAt({0, 1});
    const auto right = pieceAt({1, 0});
    const auto back = pieceAt({0, 0});
    std::vector pieces{front, left, right, back};
    sortAllItems(pieces, stage);
    // Neither left nor right is behind the other, so they keep their given order. The beam was
    // added first but comes after all the sorted pieces.
    EXPECT_THAT(stage.children(), ElementsAre(back, left, right, front, beam));

    // Two columns wide, this piece now also covers column 1, so the one at {1, 0} is behind it.
    const auto wide = pieceAt({.col = 0, .row = 1, .cols = 2});
    pieces = {wide, right};
    sortByDepth(pieces, behindIsometrically);
    EXPECT_THAT(pieces, ElementsAre(right, wide));

    pieces = {front, left, right};
    sortByDepth(pieces, behindByRow);
    // Only the row counts here: front and left share row 1 and keep their given order.
    EXPECT_THAT(pieces, ElementsAre(right, front, left));
}

TEST_F(IsoPieces, ATileKeepsOneGroundAndDropsAPiecesLaterEntry) {
    const auto tile = stage.add<IsoTile>(Cell{2, 3});
    const Texture diamond(nullptr, {}, {128, 64});
    tile->changeGround(make<Image>(diamond));
    tile->changeGround(make<Image>(diamond), {10, 20});
    // Had the first ground stayed, the bounds would also take in the diamond around the origin.
    EXPECT_EQ(tile->localBounds(), Rect::around({10, 20}, diamond.size()));

    const auto twice = pieceAt({});
    const auto once = pieceAt({});
    for (const auto& piece : {twice, once, twice}) tile->addItem(piece);
    // Drops the later of the two entries. Removing a piece the tile never held changes nothing.
    tile->removeItem(twice);
    tile->removeItem(pieceAt({}));
    EXPECT_THAT(tile->items(), ElementsAre(twice, once));
}

}  // namespace
}  // namespace velko
