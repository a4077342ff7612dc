#include "activity/GameFixture.h"

namespace velko::bontewinter {
namespace {

// The tutorial's earth is the play's own, at its own size, from the screen's corner.
TEST(BonteWinterTutorial, ItsDemoStandsAtItsOwnSizeOverTheScreen) {
    expectTheDemoPlaced("BonteWinter", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::bontewinter
