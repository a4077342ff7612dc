#include <algorithm>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/spacetraveler/Game.h"
#include "engine/ui/Button.h"

namespace velko::spacetraveler {
namespace {

// The far stars of the tutorial's sky lie on its paper behind the demo and take no touch. They keep to the
// margins round the demo's box, where its planets, comets and ship fly, and off the arrow, the play button
// and the quit icon; and they are faint, so that the paper shows through them and a ship bouncing out
// across a margin is never hidden.
TEST(SpaceTravelerTutorial, TheFarStarsKeepToTheMarginsAndStayFaint) {
    constexpr double ROOM = 6;
    constexpr double FAINT = 0.5;
    inEachTutorialScene<Game>(
        "SpaceTraveler", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* sky =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_sky" : "tutorial_sky_tall");
            ASSERT_NE(sky, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back(
                {"the demo's box", {demo.position(), Size{stageRect().width, height} * demo.scaleX()}});
            expectBare(*sky, bare, ROOM);
            const Image* const scenery[] = {sky};
            EXPECT_EQ(groundCovered(scenery, Rect{}, 0), 0) << "at more than half strength";
            double strongest = 0;
            for (double y = sky->stageBounds().y; y < height; y += 2) {
                for (double x = 0; x < stageRect().width; x += 2) {
                    strongest = std::max(strongest, sky->texture().alphaAt(sky->fromStage(Point{x, y})));
                }
            }
            EXPECT_LT(strongest, FAINT);
        });
}

}  // namespace
}  // namespace velko::spacetraveler
