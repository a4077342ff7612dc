#include <array>
#include <cmath>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/memory/scratchsniff/PlayGround.h"
#include "drive/Driver.h"

namespace velko::scratchsniff {
namespace {

/// The least width of a clue's picture on its disc, so that its shape reads at a glance.
constexpr double LEAST_WIDTH = 0.75 * 2 * MemoryTarget::RADIUS;
/// A pixel this light in every channel takes the card's tint whole, as the bear's own part does.
constexpr int WHITE = 240;

// The clue cards' pictures are drawn white where the bears' parts are, so that the card's tint shows as the
// colour the child must find on a bear, and large on their disc: at least three quarters of its width, with
// all their ink inside it.
TEST(ScratchSniffClues, EachPictureFillsItsDiscInWhiteThatTakesTheTintWhole) {
    const Driver driver({.game = "ScratchSniff"});
    for (const char* name : {"criteria_base", "criteria_deco1", "criteria_deco2"}) {
        SCOPED_TRACE(name);
        const Texture picture = texture(name);
        EXPECT_GE(picture.width(), LEAST_WIDTH);
        const Point middle{picture.width() / 2, picture.height() / 2};
        int solid = 0;
        int white = 0;
        int outside = 0;
        for (double y = 0.5; y < picture.height(); y += 1) {
            for (double x = 0.5; x < picture.width(); x += 1) {
                const Shade shade = shadeAt(picture, {x, y});
                if (shade.alpha > 0.05 && std::hypot(x - middle.x, y - middle.y) > MemoryTarget::RADIUS)
                    ++outside;
                if (shade.alpha < 0.9) continue;
                ++solid;
                const Color c = shade.color;
                white += (c >> 16 & 0xFF) >= WHITE && (c >> 8 & 0xFF) >= WHITE && (c & 0xFF) >= WHITE;
            }
        }
        EXPECT_EQ(outside, 0) << "points of ink off the disc";
        EXPECT_GE(white, solid / 2) << white << " of " << solid << " solid points are white";
    }
}

}  // namespace
}  // namespace velko::scratchsniff
