/*
 * Builds small trees on the fixture's stage and checks their geometry: bounds, points carried
 * between a node and the stage, hit tests and the effect of a new parent. The last test watches
 * the stage's revision, which must rise only for changes that can be seen.
 */
#include "engine/EngineFixture.h"

namespace velko {
namespace {

using NodeTest = EngineFixture;

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_LT(distance(actual.origin(), expected.origin()), 1e-6);
    EXPECT_LT(distance(actual.at(BOTTOM_RIGHT), expected.at(BOTTOM_RIGHT)), 1e-6);
}

TEST_F(NodeTest, BoundsFollowRotationAndCountHiddenChildrenButNoFilter) {
    const auto group = stage.add<Node>({.at = {100, 100}});
    group->add<Block>({.anchor = CENTER, .rotation = PI / 2, .alpha = 0}, Size{40, 20});
    group->add<Block>({.at = {50, 0}, .visible = false}, Size{10, 10});
    group->add<Node>({.at = {-500, 0}});
    group->setFilter(Filter::glow(WHITE, 30));
    // The turned block spans x -10 to 10 and y -20 to 20, and the hidden one x 50 to 60, which
    // makes 70 by 40. The childless node at -500 and the glow add nothing.
    expectNear(group->localBounds(), {-10, -20, 70, 40});
    group->setScale(-2, 1);
    // Scaling by -2 takes x -10..60 to -120..20, and the group's own 100 moves that to -20..120.
    expectNear(group->bounds(), {-20, 80, 140, 40});
}

TEST_F(NodeTest, ASkewLeansTheVerticalAxisAboutThePivotAndKeepsTheBase) {
    const auto tree = stage.add<Block>({.at = {200, 300}, .anchor = BOTTOM_CENTER}, Size{40, 100});
    tree->setSkewX(0.1);
    EXPECT_LT(distance(tree->toStage({20, 100}), {200, 300}), 1e-9);
    // The skewed side keeps its length of 100, so the top moves right by 100 sin 0.1 and sinks to
    // a height of 100 cos 0.1.
    const Point top = tree->toStage({20, 0});
    EXPECT_NEAR(top.x, 200 + 100 * std::sin(0.1), 1e-9);
    EXPECT_NEAR(top.y, 300 - 100 * std::cos(0.1), 1e-9);
    EXPECT_NEAR(tree->bounds().right(), 220 + 100 * std::sin(0.1), 1e-9);
    EXPECT_EQ(tree->hitTest(tree->fromStage(top + Point{1, 1})), tree.get());
}

TEST_F(NodeTest, ReparentingLeavesANodeWhereItIsOnTheScreen) {
    const auto from = stage.add<Node>({.at = {300, 50}, .scale = 2, .rotation = 0.7});
    const auto to = stage.add<Node>({.at = {-20, 400}, .scale = 0.5, .rotation = -2});
    const auto block = from->add<Block>({.at = {10, 20}, .anchor = BOTTOM_RIGHT, .rotation = 0.2});
    // A mirror image cannot be made by turning, so the new parent's coordinates must keep the flip
    // too.
    block->setScale(-1, 1);
    const Point corner = block->toStage({30, 5});
    block->reparent(*to);
    EXPECT_EQ(block->parent(), to.get());
    EXPECT_LT(distance(block->toStage({30, 5}), corner), 1e-6);
}

TEST_F(NodeTest, HitsGoToTheTopmostTouchableRectangle) {
    const auto below = stage.add<Block>();
    const auto clear = stage.add<Block>({.at = {50, 0}, .alpha = 0});
    // This block and the next two lie above the first at the origin, and each must be passed over:
    // one is hidden, one has an untouchable parent, one is scaled to nothing.
    stage.add<Block>({.visible = false});
    stage.add<Node>({.touchable = false})->add<Block>();
    stage.add<Block>({.scale = 0});
    EXPECT_EQ(stage.hitTest({0, 0}), below.get());
    EXPECT_EQ(stage.hitTest({50, 99}), clear.get());
    EXPECT_EQ(stage.hitTest({150, 50}), nullptr);
    EXPECT_EQ(stage.hitTest({50, 100}), nullptr);
}

TEST_F(NodeTest, OnlyVisibleChangesAskForDrawing) {
    const auto hidden = stage.add<Node>({.visible = false});
    const auto block = hidden->add<Block>();
    const auto drawn = stage.revision();
    block->setX(5);
    hidden->setX(5);
    EXPECT_EQ(stage.revision(), drawn);
    hidden->setVisible(true);
    EXPECT_GT(stage.revision(), drawn);
}

}  // namespace
}  // namespace velko
