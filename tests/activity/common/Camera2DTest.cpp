/*
 * Checks that the camera stays within its world, rounds to whole pixels and sees only what
 * overlaps its view.
 */
#include "activity/common/Camera2D.h"

#include <gtest/gtest.h>

namespace velko {
namespace {

TEST(Camera2D, FollowsWithinTheWorldAndSeesOnlyWhatOverlaps) {
    Camera2D camera({1280, 721}, {2176, 1408});
    camera.centerOn({316, 1161});
    // Centring would give (-324, 800.5); the world's limits make it x 0 and y 1408 - 721 = 687.
    EXPECT_EQ(camera.position(), Point(0, 687));
    camera.centerOn({2100, 100});
    EXPECT_EQ(camera.position(), Point(896, 0));
    camera.centerOn({956, 700});
    // The corner's y is 700 - 360.5 = 339.5, rounded to 340, so the point shows at 360.
    EXPECT_EQ(camera.toScreen({956, 700}), Point(640, 360));
    EXPECT_EQ(camera.toWorld({0, 0}), Point(316, 340));

    EXPECT_TRUE(camera.isVisible({307, 400, 10, 10}));
    // The view starts at x 316 and ends at y 1061. This rectangle and the next only touch those
    // edges, which does not count as seen.
    EXPECT_FALSE(camera.isVisible({306, 400, 10, 10}));
    EXPECT_FALSE(camera.isVisible({900, 1061, 10, 10}));
}

}  // namespace
}  // namespace velko
