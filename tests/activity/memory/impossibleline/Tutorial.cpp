#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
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
            const Image* meadow =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_meadow_short" : "tutorial_meadow");
            ASSERT_NE(meadow, nullptr);
            const Rect way = demo.cupid()
                                 .stageBounds()
                                 .united(demo.startSymbol().stageBounds())
                                 .united(demo.heart().stageBounds())
                                 .inflated(WANDER);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the line's way", way});
            expectBare(*meadow, bare);
            const Image* const scenery[] = {meadow};
            EXPECT_LT(groundCovered(scenery, Rect{}, 0), 0.35);
        });
}

}  // namespace velko::impossibleline
