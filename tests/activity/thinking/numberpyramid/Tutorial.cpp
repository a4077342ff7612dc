#include <algorithm>
#include <string>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/numberpyramid/Demo.h"

namespace velko::numberpyramid {
namespace {

/// How far the camp keeps from each piece's place.
constexpr double ROOM = 8;

/// The camp's picture at this height, and the plinth that the blocks stand on.
struct Ground {
    const Image* camp = nullptr;
    const Image* plinth = nullptr;
};

Ground groundOf(Driver& driver, const BaseInstruction& tutorial, double height) {
    Ground ground{
        sceneryNamed(driver, tutorial, height < 960 ? "tutorial_dusk_short" : "tutorial_dusk_tall")};
    ground.plinth = pictureIn(driver, tutorial, "plinth");
    return ground;
}

// Below the blocks and the pad lie the desert and the caravan's camp, a picture of its own that takes no
// touch. At either height it leaves clear every place where the tutorial's pieces stand or will come: the
// blocks on their plinth, the Done button of the second scene, the Next arrow and the Play button of the
// last; the pad's place it leaves to the next test.
TEST(NumberPyramidTutorial, TheCampBelowLeavesEveryPiecesPlaceClear) {
    inTutorialAtEachHeight(
        "NumberPyramid", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Demo&>(tutorial.demo());
            const Ground ground = groundOf(driver, tutorial, height);
            ASSERT_NE(ground.camp, nullptr);
            ASSERT_NE(ground.plinth, nullptr);
            const std::vector<Bare> bare{{"the blocks", demo.blockB().parent()->stageBounds()},
                                         {"the Done button", demo.doneButton().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(*ground.camp, bare, ROOM);
        });
}

/// Gathers the faces of the pad's keys that lie in `node`, shown or not.
void keyFacesIn(const Node& node, std::vector<const Image*>& faces) {
    for (const auto& child : node.children()) {
        const auto* image = dynamic_cast<const Image*>(child.get());
        if (image != nullptr && image->visible() && image->texture() == texture("icon_button"))
            faces.push_back(image);
        keyFacesIn(*child, faces);
    }
}

// The pad is hidden in the first scene and shows from the second on, where the desert's far skyline stands.
// The camp may draw behind the pad's place only where the pad, once it shows, hides it wholly: behind the
// opaque face of a key. Between the keys, at their rounded corners and round the pad, where the sky shows
// through, it lays no ink, so that nothing of the camp peeps out between the keys.
TEST(NumberPyramidTutorial, TheCampDrawsBehindThePadOnlyWhereAKeyHidesIt) {
    constexpr double OPAQUE = 0.95;
    inTutorialAtEachHeight(
        "NumberPyramid", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Demo&>(tutorial.demo());
            const Ground ground = groundOf(driver, tutorial, height);
            ASSERT_NE(ground.camp, nullptr);
            std::vector<const Image*> keys;
            keyFacesIn(demo.numberBoard(), keys);
            ASSERT_EQ(keys.size(), 12U);
            const Rect pad = demo.numberBoard().stageBounds().inflated(ROOM);
            int peeping = 0;
            for (double y = pad.y + 2; y < pad.bottom(); y += 4) {
                for (double x = pad.x + 2; x < pad.right(); x += 4) {
                    const Point at{x, y};
                    if (alphaOnStage(*ground.camp, at) <= 0.05) continue;
                    peeping += std::ranges::none_of(
                        keys, [at](const Image* key) { return alphaOnStage(*key, at) >= OPAQUE; });
                }
            }
            EXPECT_EQ(peeping, 0) << "points of the camp that the pad at " << pad.x << ", " << pad.y << " ("
                                  << pad.width << " x " << pad.height << ") leaves showing";
        });
}

}  // namespace
}  // namespace velko::numberpyramid
