#include <cmath>

#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Shape.h"

namespace velko::galaxypals {
namespace {

// The demo, at three quarters of its size, is centred on the screen, whole units; the frame of ours round it
// lies wholly outside the window, so that it cuts into none of the ships, the ground, the fuel cell or the
// cannon that the window shows to its edges, and takes no touch.
TEST(GalaxyPalsTutorial, TheDemoIsCentredAndItsFrameLiesOutsideTheWindow) {
    inTutorialAtEachHeight(
        "GalaxyPals", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Node& demo = tutorial.demo();
            const Point origin = demo.toStage({});
            const Point corner = demo.toStage({1280, height});
            EXPECT_EQ(origin.x, 160);
            EXPECT_EQ(origin.y, std::floor(height / 8));
            EXPECT_DOUBLE_EQ(corner.x - origin.x, 960);
            EXPECT_DOUBLE_EQ(corner.y - origin.y, height * 0.75);
            const Rect window{origin.x, origin.y, corner.x - origin.x, corner.y - origin.y};
            int bars = 0;
            for (const Shape* shape : driver.findAll<Shape>()) {
                if (!tutorial.gameContainer().contains(*shape) || demo.contains(*shape)) continue;
                ++bars;
                EXPECT_FALSE(shape->takesTouches());
                const Rect bar = shape->stageBounds();
                EXPECT_FALSE(bar.intersects(window))
                    << bar.x << ", " << bar.y << " " << bar.width << " x " << bar.height;
            }
            EXPECT_EQ(bars, 4);
        });
}

}  // namespace
}  // namespace velko::galaxypals
