#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/sortingspheres/Game.h"

namespace velko::sortingspheres {
namespace {

// The tutorial's laboratory stands on the bottom edge of its paper, behind the demo, and takes no touch. In
// every scene it lays no ink on a tube, nor in the room above it where a lifted sphere waits, nor on the
// Retry button, the arrow, the play button, the quit icon or the band of messages.
TEST(SortingSpheresTutorial, TheLaboratoryKeepsClearOfTheTubesAndTheButtons) {
    constexpr double ROOM = 4;
    // The shadow under a tube's glass is this opaque, or less.
    constexpr double SHADOW = 0.35;
    inEachTutorialScene<Game>(
        "SortingSpheres", {1, 2, 3, 4, 5, 6},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* lab =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_lab" : "tutorial_lab_tall");
            ASSERT_NE(lab, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the Retry button", demo.retryButton().stageBounds()});
            const std::optional<Rect> band = messageBand(driver, tutorial);
            ASSERT_TRUE(band.has_value());
            bare.push_back({"the band of messages", *band});
            expectBare(*lab, bare, ROOM);
            // A tube's own pictures, its glass and its spheres, and the room above its mouth; its faint
            // shadow falls on the table.
            const int tubes = static_cast<int>(demo.playGround().rack().tubes().size());
            ASSERT_GT(tubes, 0);
            for (int index = 0; index < tubes; ++index) {
                const TestTube& tube = demo.playGround().tube(index);
                const Rect box = tube.stageBounds();
                const double lift = Sphere::DIAMETER * box.width / TestTube::TUBE_WIDTH;
                std::vector<const Image*> drawn;
                for (const Image* image : driver.findAll<Image>()) {
                    if (tube.contains(*image) && image->showing()) drawn.push_back(image);
                }
                EXPECT_EQ(inkOverDrawings(*lab, drawn, box, SHADOW), 0) << "tube " << index;
                EXPECT_EQ(inkOver(*lab, Rect{box.x, box.y - lift, box.width, 2 * lift}.inflated(ROOM)), 0)
                    << "above tube " << index;
            }
        });
}

}  // namespace
}  // namespace velko::sortingspheres
