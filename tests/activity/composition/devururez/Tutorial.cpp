#include <string_view>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/devururez/Game.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::devururez {
namespace {

/// Where the photo to restore lies, and the way it comes in from the left edge.
Rect photoAndItsWay(Driver& driver, const BaseInstruction& tutorial, const Game& demo) {
    for (const Image* image : picturesIn(driver, tutorial.demo(), demo.target())) {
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

// The tutorial's studio props: on either screen, a lamp on its stand in the gap between the photo's place and
// the rows' frame, and in the strip right of the frame a strip of film above the Next arrow and a softbox
// below it; on a tall one, where the easel stands, also the restorer's shelf above it, a lamp hanging above
// the rows' frame, a stool and a plant at its foot, a second strip of film above the photo's way in, and film
// canisters under the frame. On a short one the restorer's things stand on small shelves above the lamp
// instead, and the photo's way in, from the left edge, runs from near the band to near the bottom, and
// nothing of ours stands there. Each lies behind the demo's easel and frames and is deaf to touches; its ink
// keeps off the band, the Next arrow, the Play button and the quit icon, off both frames and the rows and off
// the ring of the sparkle, in every scene, and off the photo's place and the way it slides in, in the scene
// where it comes.
TEST(DevurUrezTutorial, ThePropsKeepClearOfThePhotoTheSparkleAndTheControls) {
    struct Prop {
        const char* name;
        std::size_t onShort, onTall;
    };
    constexpr Prop PROPS[] = {{"tutorial_lamp", 1, 1},    {"tutorial_film", 1, 2},
                              {"tutorial_softbox", 1, 1}, {"tutorial_shelf", 0, 1},
                              {"tutorial_pendant", 0, 1}, {"tutorial_corner", 0, 1},
                              {"tutorial_cans", 0, 1},    {"tutorial_shelves", 1, 0}};
    inEachTutorialScene<Game>(
        "DevurUrez", {1, 2, 3, 4},
        [&PROPS](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene,
                 double height) {
            const bool tall = height >= 960;
            for (const Prop& prop : PROPS) {
                const auto found = picturesIn(driver, tutorial.demo(), prop.name);
                ASSERT_EQ(found.size(), tall ? prop.onTall : prop.onShort) << prop.name << " at " << height;
                for (const Image* each : found) {
                    const Image& image = *each;
                    EXPECT_FALSE(image.takesTouches()) << prop.name;
                    std::vector<Bare> bare = tutorialControls(tutorial);
                    if (const auto band = messageBand(driver, tutorial)) bare.push_back({"the band", *band});
                    bare.push_back({"the sparkle's ring", sparkleRing(demo)});
                    // A row shows its cards through its clip, one slide wide, whatever it holds beside it.
                    for (int row = 0; row < NUM_SLIDES; ++row) {
                        const CardSet& cards = demo.row(row);
                        bare.push_back(
                            {"a row", Rect::between(cards.toStage(Point{0, 0}),
                                                    cards.toStage(Rect{{}, SLIDE_SIZE}.at(BOTTOM_RIGHT)))});
                    }
                    for (const char* stand :
                         {"easel_stand", "easel", "easel_ledge", "mount", "mount_cord", "pictureframe_01"}) {
                        for (const Image* piece : picturesIn(driver, tutorial.demo(), stand)) {
                            EXPECT_LT(layerIn(demo, image), layerIn(demo, *piece))
                                << prop.name << " and " << stand;
                            if (std::string_view(stand) != "easel_stand")
                                bare.push_back({stand, piece->stageBounds()});
                        }
                    }
                    if (scene == 2)
                        bare.push_back({"the photo and its way in", photoAndItsWay(driver, tutorial, demo)});
                    expectBare(image, bare);
                }
            }
        });
}

}  // namespace
}  // namespace velko::devururez
