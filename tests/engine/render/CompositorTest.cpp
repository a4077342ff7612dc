#include "engine/EngineFixture.h"
#include "engine/display/PixelBuffer.h"
#include "engine/render/Compositor.h"

namespace velko {
namespace {

class CompositorTest : public EngineFixture {
protected:
    DrawList compose() { return compositor.compose(stage, {}, engine.stageSize()); }

    Compositor compositor;
    Texture picture = PixelBuffer(50, 50).texture();
};

TEST_F(CompositorTest, JoinsBatchesAcrossThingsThatDoNotOverlapOnly) {
    for (int card = 0; card < 10; ++card) {
        stage.add<Quad>({.at = {card * 100, 0}}, Size{100, 100});
        stage.add<Image>({.at = {card * 100, 0}}, picture);
    }
    EXPECT_EQ(compose().back().batches.size(), 2U);
    stage.add<Quad>(Size{10, 10});
    EXPECT_EQ(compose().back().batches.size(), 3U);
}

TEST_F(CompositorTest, LeavesOutWhatIsHiddenOffStageOrCovered) {
    stage.add<Image>(picture);
    const auto cover = stage.add<Quad>(Size{1280, 960});
    stage.add<Image>({.visible = false}, picture);
    stage.add<Image>({.alpha = 0}, picture);
    stage.add<Image>({.at = {1280, 0}}, picture);
    const Pass pass = compose().back();
    ASSERT_EQ(pass.batches.size(), 1U);
    EXPECT_TRUE(pass.batches.front().material.opaque);

    cover->setAlpha(0.99);
    EXPECT_EQ(compose().back().batches.size(), 2U);
}

TEST_F(CompositorTest, AFrameOverAnOpaqueBackdropNeedsNoClearingUnderIt) {
    const auto backdrop = stage.add<Quad>({.at = {0.5, 0}}, Size{1280, 720});
    stage.add<Image>(picture);
    EXPECT_EQ(compose().back().cover, Rect(1, 0, 1279, 720));
    backdrop->setAlpha(0.99);
    EXPECT_TRUE(compose().back().cover.empty());
    backdrop->setAlpha(1);
    backdrop->sendToBack();
    stage.add<Image>(picture)->sendToBack();
    EXPECT_TRUE(compose().back().cover.empty());
}

TEST_F(CompositorTest, WorksAFilterOutAgainOnlyWhenItsNodeChanges) {
    const auto group = stage.add<Node>();
    const auto quad = group->add<Quad>(Size{50, 50});
    group->setFilter(Filter::glow(WHITE));
    EXPECT_GT(compose().size(), 1U);
    group->place({.at = {300, 200}, .scale = 2, .rotation = 1, .alpha = 0.5});
    EXPECT_EQ(compose().size(), 1U);
    quad->setX(5);
    EXPECT_GT(compose().size(), 1U);
    group->setFilter(Filter::glow(WHITE, 20));
    EXPECT_GT(compose().size(), 1U);
}

// As a glowing clip does, when it shows its first frame again.
TEST_F(CompositorTest, AFilterComesBackToAPictureItHadWithoutWorkingItOutAgain) {
    const auto group = stage.add<Node>();
    group->setFilter(Filter::glow(WHITE));
    const auto quad = group->add<Quad>(Size{40, 40});
    const std::array colors{BLACK, Color(0x336699), Color(0xFF8800)};
    for (const Color color : {colors[0], colors[1]}) {
        quad->setColor(color);
        EXPECT_GT(compose().size(), 1U);
    }
    for (const Color color : {colors[0], colors[1], colors[0]}) {
        quad->setColor(color);
        EXPECT_EQ(compose().size(), 1U);
    }
    quad->setColor(colors[2]);
    EXPECT_GT(compose().size(), 1U);

    // A picture under it that changed is no longer what the old look was made of.
    const auto image = group->add<Image>(picture);
    EXPECT_GT(compose().size(), 1U);
    image->setX(1);
    image->setX(0);
    EXPECT_EQ(compose().size(), 1U);
    picture.bitmap()->edit();
    image->setX(1);
    image->setX(0);
    EXPECT_GT(compose().size(), 1U);
}

}  // namespace
}  // namespace velko
