#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseDashBoard.h"
#include "drive/Driver.h"

namespace velko::donutslamdunk {
namespace {

// The title's own sweets stand in the candy land behind the donuts, and none of them under the round back
// control in the corner, at either height.
TEST(DonutSlamDunkTitle, ItsSweetsLeaveTheBackControlsCornerBare) {
    inTitleAtEachHeight("DonutSlamDunk", [&](Driver& driver, double) {
        const std::vector<const Image*> sweets = drawingsOf(titlePieces<Image>(driver), {"title_sweets"});
        ASSERT_EQ(sweets.size(), 1U);
        EXPECT_EQ(inkOver(*sweets.front(), BaseDashBoard::backControlBox().inflated(8)), 0);
    });
}

}  // namespace
}  // namespace velko::donutslamdunk
