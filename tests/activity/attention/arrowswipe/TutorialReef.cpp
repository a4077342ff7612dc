#include <algorithm>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/SwipeArrow.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::arrowswipe {
namespace {

/// How far the tick and the cross rise from the middle of the screen as they fade.
constexpr double FEEDBACK_RISE = 200;

// The reef of ours stands on the foot of the tutorial's blue paper behind the school, which swims over it;
// in every scene it leaves bare the middle of the screen, where the arrow turns to the swipe and the tick or
// the cross rises.
TEST(ArrowSwipeTutorial, ItsReefLiesBehindTheSchoolAndClearOfTheFeedback) {
    inEachTutorialScene(
        "ArrowSwipe", {1, 5}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const Image* reef = sceneryNamed(driver, tutorial, "tutorial_reef");
            ASSERT_NE(reef, nullptr);

            const SwipeArrow* arrow = nullptr;
            for (const SwipeArrow* each : driver.findAll<SwipeArrow>()) {
                if (tutorial.demo().contains(*each)) arrow = each;
            }
            ASSERT_NE(arrow, nullptr);
            const double side = std::max(arrow->width(), arrow->height());
            const Point middle = stageCenter();
            const std::vector<Bare> bare{
                {"the arrow and its tick or cross",
                 {middle.x - side / 2, middle.y - side / 2 - FEEDBACK_RISE, side, side + FEEDBACK_RISE}}};
            expectBare(*reef, bare);
        });
}

}  // namespace
}  // namespace velko::arrowswipe
