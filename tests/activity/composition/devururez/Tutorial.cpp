#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/devururez/Game.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::devururez {
namespace {

/// The demo's own pictures that show `name`.
std::vector<const Image*> demoPictures(Driver& driver, const BaseInstruction& tutorial,
                                       std::string_view name) {
    std::vector<const Image*> found;
    for (const Image* image : driver.findAll<Image>()) {
        if (tutorial.demo().contains(*image) && image->texture() == texture(name)) found.push_back(image);
    }
    return found;
}

/// Where the photo to restore lies, and the way it comes in from the left edge.
Rect photoAndItsWay(Driver& driver, const BaseInstruction& tutorial, const Game& demo) {
    for (const Image* image : demoPictures(driver, tutorial, demo.target())) {
        const bool inARow =
            demo.row(0).contains(*image) || demo.row(1).contains(*image) || demo.row(2).contains(*image);
        if (inARow) continue;
        const Rect photo = image->stageBounds();
        return Rect::between({0, photo.y}, photo.at(BOTTOM_RIGHT));
    }
    ADD_FAILURE() << "no photo to restore";
    return {};
}

/// The box round the ring that the sparkle of a restored photo flies out on, over the middle row.
Rect sparkleRing(const Game& demo) {
    const double scale = demo.toStage(Point{1, 0}).x - demo.toStage(Point{0, 0}).x;
    const double reach = (250 + texture("twinkle_0").size().width / 2) * scale;
    const Point middle = demo.stageCenterOf(1);
    return {middle - Point{reach, reach}, Size{2 * reach, 2 * reach}};
}

// The restorer's shelf hangs on the wall above the standing easel, where the screen is tall enough, behind
// the demo's easel and frame and deaf to touches. Its ink keeps off the band, the Next arrow, the Play button
// and the quit icon, off the frame and its rows and off the ring of the sparkle, in every scene, and off the
// photo's place and the way it slides in, in the scene where it comes.
TEST(DevurUrezTutorial, TheShelfKeepsClearOfThePhotoTheSparkleAndTheControls) {
    inEachTutorialScene<Game>(
        "DevurUrez", {1, 2, 3, 4},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene, double height) {
            const auto shelves = demoPictures(driver, tutorial, "tutorial_shelf");
            if (height < 960) {
                EXPECT_TRUE(shelves.empty()) << "the shelf hangs over the photo's frame on a short screen";
                return;
            }
            ASSERT_EQ(shelves.size(), 1U);
            const Image& shelf = *shelves.front();
            EXPECT_FALSE(shelf.takesTouches());
            for (const char* stand : {"easel_stand", "easel", "pictureframe_01"}) {
                for (const Image* piece : demoPictures(driver, tutorial, stand)) {
                    EXPECT_LT(layerIn(demo, shelf), layerIn(demo, *piece)) << stand;
                }
            }
            std::vector<Bare> bare = tutorialControls(tutorial);
            if (const auto band = messageBand(driver, tutorial)) bare.push_back({"the band", *band});
            bare.push_back({"the sparkle's ring", sparkleRing(demo)});
            for (int row = 0; row < NUM_SLIDES; ++row) bare.push_back({"a row", demo.row(row).stageBounds()});
            for (const Image* frame : demoPictures(driver, tutorial, "pictureframe_01")) {
                bare.push_back({"the frame", frame->stageBounds()});
            }
            if (scene == 2)
                bare.push_back({"the photo and its way in", photoAndItsWay(driver, tutorial, demo)});
            expectBare(shelf, bare);
        });
}

}  // namespace
}  // namespace velko::devururez
