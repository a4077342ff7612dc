#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/doviduruvavizi/Game.h"
#include "engine/ui/Button.h"

namespace velko::doviduruvavizi {
namespace {

// The car park lies on the tutorial's olive paper; the play's meadow is not laid over it. The verge's bushes,
// flowers and trees are our own, behind the demo and taking no touch, and in every scene they lay no ink on
// the road and its cliffs, on the panel of cards and its buttons, on the band of a hint, nor on the arrow,
// the play button or the quit icon.
TEST(DoviduRuvaviziTutorial, TheVergeKeepsOffTheRoadThePanelAndTheButtons) {
    constexpr double ROOM = 6;
    constexpr double HINT = 100;  // the height of the band across the middle of the screen
    inEachTutorialScene<Game>(
        "DoviduRuvavizi", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            EXPECT_TRUE(drawingsOf(images, {"GRNPEAS2"}).empty());
            const std::vector<const Image*> verge =
                drawingsOf(images, {"tutorial_verge", "tutorial_verge_tall"});
            ASSERT_EQ(verge.size(), 1U);
            EXPECT_FALSE(verge.front()->takesTouches());
            EXPECT_LT(layerIn(tutorial, *verge.front()), layerIn(tutorial, demo));
            const double height = stageRect().height;
            const std::vector<Bare> clear{
                {"the road", demo.playground().stageBounds()},
                {"the panel", demo.program().stageBounds()},
                {"the hint's band", Rect{0, (height - HINT) / 2, stageRect().width, HINT}},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
                {"the quit icon", QUIT_ICON},
            };
            expectBare(verge, clear, ROOM);
        });
}

}  // namespace
}  // namespace velko::doviduruvavizi
