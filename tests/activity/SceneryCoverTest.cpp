#include "activity/SceneryCover.h"
#include "engine/EngineFixture.h"
#include "engine/display/PixelBuffer.h"

namespace velko {
namespace {

class SceneryCover : public EngineFixture {
protected:
    /// A 20 × 20 picture: an opaque ring 4 wide round a clear middle.
    static Texture ring() {
        PixelBuffer source(20, 20);
        source.fill(Path::rect({0, 0, 20, 20}), {.color = BLACK});
        source.erase(Path::rect({4, 4, 12, 12}));
        return source.texture();
    }
};

// The measures read a picture where it shows: a frame sliced round a window leaves the window clear but for
// its rim, and a stretched picture is read at the point of it that is drawn there, not at the same units.
TEST_F(SceneryCover, APictureIsReadWhereItShowsHoweverItIsSlicedOrStretched) {
    const auto frame = stage.add<Image>(ring());
    frame->nineSlice({640, 480}, {4, 4, 4, 4});
    const Node* const layers[] = {frame.get()};
    // Only the rim covers: 4 units round a 640 × 480 window, on a 1280 × 720 screen.
    EXPECT_GT(groundShowing(layers), 0.95);
    EXPECT_EQ(inkOver(*frame, {100, 100, 400, 200}), 0);
    EXPECT_GT(inkOver(*frame, {0, 0, 640, 4}), 0);

    frame->removeFromParent();
    const auto stretched = stage.add<Image>(ring());
    stretched->setSize({640, 480});
    // Stretched 32 times across, its ring is 128 wide: a box inside it is all ink.
    EXPECT_EQ(inkOver(*stretched, {20, 200, 80, 40}), 20 * 10);
    const Image* const pictures[] = {stretched.get()};
    EXPECT_NEAR(groundCovered(pictures, Rect{}, 0), (1.0 - 0.6 * 0.6) * 640 * 480 / (1280 * 720), 0.02);
}

// A picture laid at under half strength leaves the ground showing but veils it where it lies, unless
// something stronger hides the ground there; one laid at half strength or more hides it.
TEST_F(SceneryCover, AFaintPictureVeilsTheGroundThatNothingHides) {
    const auto veil = stage.add<Image>(ring());
    veil->setSize({1280, 720});
    veil->setAlpha(0.3);
    const auto card = stage.add<Quad>({}, Size{640, 720}, BLACK);
    const Node* const layers[] = {veil.get(), card.get()};
    const GroundCovers covers(layers);
    EXPECT_NEAR(covers.showing(), 0.5, 0.01);
    const auto veils = covers.veils([](const Node&) { return true; });
    ASSERT_EQ(veils.size(), 1U);
    EXPECT_EQ(veils.front().node, veil.get());
    // The ring's ink, 0.64 of the picture, on the half of the screen that the card leaves.
    EXPECT_NEAR(veils.front().share, (1.0 - 0.6 * 0.6) / 2, 0.02);
    EXPECT_TRUE(covers.veils([&](const Node& node) { return &node != veil.get(); }).empty());

    veil->setAlpha(0.6);
    EXPECT_TRUE(GroundCovers(layers).veils([](const Node&) { return true; }).empty());
    EXPECT_LT(GroundCovers(layers).showing(), 0.5 - 0.1);
}

}  // namespace
}  // namespace velko
