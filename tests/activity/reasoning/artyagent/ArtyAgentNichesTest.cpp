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

// The tutorial's niches, a bust and an urn high on the wall, and the copies' picture lights, under the frieze
// on a tall screen and on it on a short one, lie behind the demo's frames and leave the wall bare wherever
// the picture to copy and its four copies hang, their swing included, at both heights.
TEST(ArtyAgentGallery, TheNichesAndLightsStandClearOfThePictureToCopyAndOfEveryCopy) {
    inTutorialAtEachHeight(
        "ArtyAgent", 2, [&](Driver& driver, const BaseInstruction& instruction, double height) {
            const Game& demo = dynamic_cast<Game&>(instruction.demo());
            driver.waitUntil([&] {
                return std::ranges::all_of(demo.targetPhotos(),
                                           [](const auto& copy) { return copy->isSwinging(); });
            });
            const std::vector<Image*> images = driver.findAll<Image>();
            const auto named = [&](const char* name) -> const Image* {
                const Texture wanted = texture(name);
                const auto found = std::ranges::find_if(images, [&](const Image* image) {
                    return demo.contains(*image) && image->texture() == wanted;
                });
                return found == images.end() ? nullptr : *found;
            };
            const Image* niches = named("gallery_niches");
            const Image* lights = named(height >= 960 ? "gallery_lights" : "gallery_lights_low");
            ASSERT_NE(niches, nullptr);
            ASSERT_NE(lights, nullptr);
            std::vector<const PhotoFrame*> frames{&demo.sourcePhoto()};
            for (const Ptr<PhotoFrame>& copy : demo.targetPhotos()) frames.push_back(copy.get());
            for (const auto& [what, scenery] :
                 {std::pair{"the niches", niches}, std::pair{"the lights", lights}}) {
                if (scenery == nullptr) continue;
                EXPECT_TRUE(scenery->showing());
                for (const PhotoFrame* frame : frames) {
                    EXPECT_LT(layerIn(demo, *scenery), layerIn(demo, *frame));
                    const Rect box = frame->stageBounds();
                    int inked = 0;
                    for (double y = box.y - SWING_REACH; y <= box.bottom() + SWING_REACH; y += 4) {
                        for (double x = box.x - SWING_REACH; x <= box.right() + SWING_REACH; x += 4) {
                            inked += scenery->texture().alphaAt(scenery->fromStage({x, y})) > 0.1;
                        }
                    }
                    EXPECT_EQ(inked, 0) << what << " under the frame at " << box.x << ", " << box.y;
                }
            }
        });
}

}  // namespace
}  // namespace velko::artyagent
