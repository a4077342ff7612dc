#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/impossibleline/Game.h"
#include "engine/ui/Button.h"

namespace velko::impossibleline {

// The tutorial's meadow and the air above it, pictures of its own on the tutorial's paper that takes no
// touch, keeps out of the way of the first line: of the cupid, the start, the heart and the air between them,
// with room round them for a wandering finger, and off the arrow, the play button and the quit icon. The
// paper shows across most of the screen.
TEST(ImpossibleLineTutorial, TheMeadowKeepsOutOfTheFirstLinesWay) {
    constexpr double WANDER = 40;
    inTutorialAtEachHeight(
        "ImpossibleLine", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const bool tall = height >= 960;
            const Image* meadow =
                sceneryNamed(driver, tutorial, tall ? "tutorial_meadow" : "tutorial_meadow_short");
            const Image* air = sceneryNamed(driver, tutorial, tall ? "tutorial_air" : "tutorial_air_short");
            ASSERT_NE(meadow, nullptr);
            ASSERT_NE(air, nullptr);
            const Rect way = demo.cupid()
                                 .stageBounds()
                                 .united(demo.startSymbol().stageBounds())
                                 .united(demo.heart().stageBounds())
                                 .inflated(WANDER);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the line's way", way});
            const Image* const scenery[] = {meadow, air};
            expectBare(scenery, bare);
            EXPECT_LT(groundCovered(scenery, Rect{}, 0), 0.45);
        });
}

// The heart is what the line must reach: none of the meadow or the air round it is of the heart's red, so
// that no toadstool, ladybird or kite on the lawn could be taken for it.
TEST(ImpossibleLineTutorial, NothingOfTheMeadowIsOfTheHeartsRed) {
    constexpr Color HEART_REDS[] = {0xF44336, 0xCC3333};
    constexpr double NEAR = 20;
    inTutorialAtEachHeight(
        "ImpossibleLine", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const bool tall = height >= 960;
            for (const std::string_view name : {tall ? "tutorial_meadow" : "tutorial_meadow_short",
                                                tall ? "tutorial_air" : "tutorial_air_short"}) {
                const Image* picture = sceneryNamed(driver, tutorial, name);
                ASSERT_NE(picture, nullptr) << name;
                for (const int alike : pointsNear(picture->texture(), HEART_REDS, NEAR))
                    EXPECT_EQ(alike, 0) << name;
            }
        });
}

}  // namespace velko::impossibleline
