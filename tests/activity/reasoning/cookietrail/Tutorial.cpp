#include "activity/GameFixture.h"

namespace velko::cookietrail {
namespace {

// The tutorial's demo is the play's view at its own size from the screen's corner, so its board stands where
// the play lays it, fitted below the dashboard; on the shorter screen the band lies over its top edge.
TEST(CookieTrailTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    expectTheDemoPlaced("CookieTrail", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::cookietrail
