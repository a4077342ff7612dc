#include "activity/TintedPaper.h"

namespace velko::foodtruck {
namespace {

// The tutorial's paper shows either side of the truck, where customers walk in and off and the served foods
// fly out: it is printed with a brick wall under the game's one dark red, grey through and through, so that
// the tint shows it in light and shade alone and none of a food's colours lies beside the truck.
TEST(FoodTruckTutorial, ThePapersBrickWallIsGreySoTheTintAddsNoColour) {
    expectTheTutorialsPaperGrey("FoodTruck", 0x730B11, 6);
}

}  // namespace
}  // namespace velko::foodtruck
