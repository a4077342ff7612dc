#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::didorivuz {
namespace {

// The tea things round the tutorial's turntable lie beneath the demo and take no touch; in every scene none
// of their ink lies where the turntable and its saucers turn, nor where the arrow that leads on or the play
// button stand, at either height.
TEST(DidoRivuzTeaSetting, TheTeaThingsLeaveTheTurntableTheArrowAndThePlayButtonClear) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "DidoRivuz", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                const Texture setting =
                    texture(height < 960 ? "tea_setting_tutorial_short" : "tea_setting_tutorial");
                const Image* tea = nullptr;
                const Image* turntable = nullptr;
                for (const Image* image : driver.findAll<Image>()) {
                    if (image->texture() == setting) tea = image;
                    if (tutorial.demo().contains(*image) && image->texture() == texture("turntable"))
                        turntable = image;
                }
                ASSERT_NE(tea, nullptr);
                ASSERT_NE(turntable, nullptr);
                EXPECT_FALSE(tea->takesTouches());
                EXPECT_LT(layerIn(tutorial, *tea), layerIn(tutorial, tutorial.gameContainer()));
                for (const Rect& box : {turntable->stageBounds(), tutorial.nextArrow().stageBounds(),
                                        tutorial.playButton().stageBounds()}) {
                    EXPECT_EQ(inkOver(*tea, box), 0)
                        << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
                }
            });
    }
}

}  // namespace
}  // namespace velko::didorivuz
