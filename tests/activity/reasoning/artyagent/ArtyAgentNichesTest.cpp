#include <algorithm>
#include <vector>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::artyagent {
namespace {

/// How far round its box a frame's swing of 3 degrees can carry its corners.
constexpr double SWING_REACH = 16;

// The tutorial's niches, a bust and an urn high on the wall, lie behind the demo's frames and leave the wall
// bare wherever the picture to copy and its four copies hang, their swing included, at both heights.
TEST(ArtyAgentGallery, TheNichesStandClearOfThePictureToCopyAndOfEveryCopy) {
    inTutorialAtEachHeight("ArtyAgent", 2, [&](Driver& driver, const BaseInstruction& instruction, double) {
        const Game& demo = dynamic_cast<Game&>(instruction.demo());
        driver.waitUntil([&] {
            return std::ranges::all_of(demo.targetPhotos(),
                                       [](const auto& copy) { return copy->isSwinging(); });
        });
        const Texture wanted = texture("gallery_niches");
        const std::vector<Image*> images = driver.findAll<Image>();
        const auto found = std::ranges::find_if(
            images, [&](const Image* image) { return demo.contains(*image) && image->texture() == wanted; });
        ASSERT_NE(found, images.end());
        const Image& niches = **found;
        EXPECT_TRUE(niches.showing());
        std::vector<const PhotoFrame*> frames{&demo.sourcePhoto()};
        for (const Ptr<PhotoFrame>& copy : demo.targetPhotos()) frames.push_back(copy.get());
        for (const PhotoFrame* frame : frames) {
            EXPECT_LT(layerIn(demo, niches), layerIn(demo, *frame));
            const Rect box = frame->stageBounds();
            int inked = 0;
            for (double y = box.y - SWING_REACH; y <= box.bottom() + SWING_REACH; y += 4) {
                for (double x = box.x - SWING_REACH; x <= box.right() + SWING_REACH; x += 4) {
                    inked += niches.texture().alphaAt(niches.fromStage({x, y})) > 0.1;
                }
            }
            EXPECT_EQ(inked, 0) << "under the frame at " << box.x << ", " << box.y;
        }
    });
}

}  // namespace
}  // namespace velko::artyagent
