#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::didorivuz {
namespace {

// The tea things round the tutorial's turntable lie beneath the demo and take no touch; in every scene none
// of their ink lies where the turntable and its saucers turn, nor where the arrow that leads on or the play
// button stand, at either height.
TEST(DidoRivuzTeaSetting, TheTeaThingsLeaveTheTurntableTheArrowAndThePlayButtonClear) {
    inEachTutorialScene(
        "DidoRivuz", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Image* tea = sceneryNamed(
                driver, tutorial, height < 960 ? "tea_setting_tutorial_short" : "tea_setting_tutorial");
            const Image* turntable = pictureIn(driver, tutorial.demo(), "turntable");
            ASSERT_NE(tea, nullptr);
            ASSERT_NE(turntable, nullptr);
            const std::vector<Bare> bare{{"the turntable", turntable->stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(*tea, bare);
        });
}

}  // namespace
}  // namespace velko::didorivuz
