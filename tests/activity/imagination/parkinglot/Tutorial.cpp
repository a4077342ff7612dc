#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/parkinglot/Game.h"
#include "engine/ui/Button.h"

namespace velko::parkinglot {
namespace {

// The tutorial's car park lies on the green of its paper. The lawn of our own round it takes no touch and
// leaves bare the car park with its way out, where the cars are dragged, the Next arrow, the Play button and
// the quit icon, and the paper shows across most of the screen.
TEST(ParkingLotTutorial, TheLawnKeepsOffTheCarParkAndTheButtons) {
    inTutorialAtEachHeight("ParkingLot", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Image* lawn = sceneryNamed(driver, tutorial, "tutorial_lawn");
        ASSERT_NE(lawn, nullptr);
        std::vector<Bare> bare = tutorialControls(tutorial);
        bare.push_back({"the car park", demo.playground().stageBounds()});
        expectBare(*lawn, bare);
        const Image* const scenery[] = {lawn};
        EXPECT_LT(groundCovered(scenery, Rect{}, 0), 0.3);
    });
}

}  // namespace
}  // namespace velko::parkinglot
