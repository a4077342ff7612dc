/*
 * Checks the sharing out of a window's pixels and the pacing of steps with plain numbers and
 * invented times, so neither a window nor a real clock is needed.
 */
#include <gtest/gtest.h>

#include "host/window/FramePacer.h"
#include "host/window/StageLayout.h"

namespace velko::host {
namespace {

TEST(StageLayout, TheStageIsTheLargestAreaWithAnAllowedHeight) {
    const struct {
        PixelSize window;
        double designHeight;
        Rect area;
    } cases[]{
        {{1280, 720}, 720, {0, 0, 1280, 720}},    {{2048, 1536}, 960, {0, 0, 2048, 1536}},
        {{1920, 1201}, 801, {0, 0, 1920, 1201}},  {{2400, 1080}, 720, {240, 0, 1920, 1080}},
        {{1000, 1000}, 960, {0, 125, 1000, 750}},
    };
    // At 2400 by 1080 the lowest design, 1280 by 720, fills the height and is 1920 wide, leaving
    // 240 at each side. At 1000 by 1000 the highest, 960, gives 750 rows with 125 above.
    for (const auto& [window, designHeight, area] : cases) {
        EXPECT_EQ(stageSizeFor(window), Size(1280, designHeight)) << window.width;
        EXPECT_EQ(stageArea(window, stageSizeFor(window)), area) << window.width;
    }
    // The design height stays 960 here: 720 / 960 = 0.75, so the stage is 960 wide, with 160 at
    // each side.
    EXPECT_EQ(stageArea({1280, 720}, {1280, 960}), Rect(160, 0, 960, 720)) << "resized after the start";
}

TEST(FramePacer, KeepsThirtyStepsASecondAndForgetsALongStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    int steps = 0;
    // The last call comes at 994 ms. One step is due at 0 and 29 more by then, the last at about
    // 967 ms.
    for (auto time = 0ms; time < 995ms; time += 7ms) steps += pacer.takeDueSteps(start + time);
    EXPECT_EQ(steps, 30);
    // Some 270 steps have fallen due; 4 are given and the rest dropped, so the same moment yields
    // none again.
    EXPECT_EQ(pacer.takeDueSteps(start + 10s), 4);
    EXPECT_EQ(pacer.takeDueSteps(start + 10s), 0);
}

}  // namespace
}  // namespace velko::host
