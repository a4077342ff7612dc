#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/memory/impossibleline/Game.h"
#include "engine/ui/Button.h"

namespace velko::impossibleline {

// The tutorial's meadow, a picture of its own on the tutorial's paper that takes no touch, keeps out of the
// way of the first line: of the cupid, the start, the heart and the air between them, with room round them
// for a wandering finger, and off the arrow, the play button and the quit icon. The paper shows across most
// of the screen.
TEST(ImpossibleLineTutorial, TheMeadowKeepsOutOfTheFirstLinesWay) {
    constexpr double WANDER = 40;
    inTutorialAtEachHeight(
        "ImpossibleLine", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Texture wanted = texture(height < 960 ? "tutorial_meadow_short" : "tutorial_meadow");
            const Image* meadow = nullptr;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == wanted) meadow = image;
            }
            ASSERT_NE(meadow, nullptr);
            EXPECT_FALSE(meadow->takesTouches());
            const Rect way = demo.cupid()
                                 .stageBounds()
                                 .united(demo.startSymbol().stageBounds())
                                 .united(demo.heart().stageBounds())
                                 .inflated(WANDER);
            for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                     {"the line's way", way},
                     {"the Next arrow", tutorial.nextArrow().stageBounds()},
                     {"the Play button", tutorial.playButton().stageBounds()},
                     {"the quit icon", Rect{0, 0, 96, 96}},
                 }) {
                EXPECT_EQ(inkOver(*meadow, box), 0) << what;
            }
            const Image* const scenery[] = {meadow};
            EXPECT_LT(groundCovered(scenery, Rect{}, 0), 0.35);
        });
}

}  // namespace velko::impossibleline
