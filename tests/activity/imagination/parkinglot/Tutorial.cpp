#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/parkinglot/Game.h"
#include "engine/ui/Button.h"

namespace velko::parkinglot {
namespace {

// The tutorial's car park lies on the green of its paper. The town of our own round it takes no touch and
// leaves bare the car park with its way out, where the cars are dragged, the Next arrow, the Play button and
// the quit icon; it stands wholly below the band of messages, which would cut it; and the paper shows across
// most of the screen.
TEST(ParkingLotTutorial, TheTownKeepsOffTheCarParkAndTheButtons) {
    inTutorialAtEachHeight("ParkingLot", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Image* town = sceneryNamed(driver, tutorial, "tutorial_town");
        ASSERT_NE(town, nullptr);
        std::vector<Bare> bare = tutorialControls(tutorial);
        bare.push_back({"the car park", demo.playground().stageBounds()});
        const auto band = messageBand(driver, tutorial);
        ASSERT_TRUE(band);
        bare.push_back({"the band of messages", *band});
        expectBare(*town, bare);
        const Image* const scenery[] = {town};
        EXPECT_LT(groundCovered(scenery, Rect{}, 0), 0.3);
    });
}

}  // namespace
}  // namespace velko::parkinglot
