#include <algorithm>
#include <vector>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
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
            const Image* niches = pictureIn(driver, demo, "gallery_niches");
            const Image* lights =
                pictureIn(driver, demo, height >= 960 ? "gallery_lights" : "gallery_lights_low");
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

// The hook and cord that the picture to copy hangs from show on the bare wall of the first scene and keep
// clear of the tutorial's controls in every scene; in the second, once that picture hangs, they lie wholly
// behind it: no point of them shows round its frame, at both heights.
TEST(ArtyAgentGallery, ThePictureToCopyCoversItsHookOnceItHangs) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "ArtyAgent", scene, [&](Driver& driver, const BaseInstruction& instruction, double) {
                const Game& demo = dynamic_cast<Game&>(instruction.demo());
                const Image* found = pictureIn(driver, demo, "gallery_hook");
                ASSERT_NE(found, nullptr);
                const Image& hook = *found;
                EXPECT_TRUE(hook.showing());
                EXPECT_FALSE(hook.touchable());
                expectBare(hook, tutorialControls(instruction), 8);
                if (scene != 2) return;
                const PhotoFrame& source = demo.sourcePhoto();
                driver.waitUntil([&] { return source.showing(); });
                EXPECT_LT(layerIn(demo, hook), layerIn(demo, source));
                const Rect frame = source.stageBounds();
                const Rect box = hook.stageBounds();
                int showing = 0;
                for (double y = box.y; y <= box.bottom(); y += 2) {
                    for (double x = box.x; x <= box.right(); x += 2) {
                        showing +=
                            !frame.contains({x, y}) && hook.texture().alphaAt(hook.fromStage({x, y})) > 0.1;
                    }
                }
                EXPECT_EQ(showing, 0) << "round the frame at " << frame.x << ", " << frame.y;
            });
    }
}

}  // namespace
}  // namespace velko::artyagent
