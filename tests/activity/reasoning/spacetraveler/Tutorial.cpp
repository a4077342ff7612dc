#include <cmath>

#include "activity/GameFixture.h"

namespace velko::spacetraveler {
namespace {

// The tutorial's flight is the play's own at three quarters of its size, in the middle of the screen.
TEST(SpaceTravelerTutorial, ItsDemoStandsAtThreeQuartersInTheMiddleOfTheScreen) {
    expectTheDemoPlaced("SpaceTraveler", 0.75, [](double height) {
        return Point{160, std::floor(height / 8)};
    });
}

}  // namespace
}  // namespace velko::spacetraveler
