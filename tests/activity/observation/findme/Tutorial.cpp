#include "activity/GameFixture.h"

namespace velko::findme {
namespace {

// The tutorial's crowd walks the field of play at its own size, from the screen's corner.
TEST(FindMeTutorial, ItsDemoStandsAtItsOwnSizeOverTheScreen) {
    expectTheDemoPlaced("FindMe", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::findme
