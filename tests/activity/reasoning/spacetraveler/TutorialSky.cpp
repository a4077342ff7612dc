#include <algorithm>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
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
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "SpaceTraveler", scene, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                const Texture wanted = texture(height < 960 ? "tutorial_sky" : "tutorial_sky_tall");
                const Image* sky = nullptr;
                for (const Image* image : driver.findAll<Image>()) {
                    if (tutorial.contains(*image) && image->texture() == wanted) sky = image;
                }
                ASSERT_NE(sky, nullptr);
                EXPECT_FALSE(sky->takesTouches());
                EXPECT_LT(layerIn(tutorial, *sky), layerIn(tutorial, demo));
                const Rect box{demo.position(), Size{stageRect().width, height} * demo.scaleX()};
                for (const auto& [what, clear] : std::vector<std::pair<const char*, Rect>>{
                         {"the demo's box", box},
                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                         {"the Play button", tutorial.playButton().stageBounds()},
                         {"the quit icon", Rect{0, 0, 96, 96}},
                     }) {
                    EXPECT_EQ(inkOver(*sky, clear.inflated(ROOM)), 0) << what;
                }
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
}

}  // namespace
}  // namespace velko::spacetraveler
