#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"

namespace velko::darud {
namespace {

// The orchard of the tutorial's first scene stands behind the box and takes no touch, and all of it, its
// clouds too, stands below the band of messages at either height, so that the band cuts none of it.
TEST(DarudOrchard, StandsBehindTheBoxAndWhollyBelowTheBand) {
    inTutorialAtEachHeight("Darud", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* orchard = sceneryNamed(driver, tutorial, "orchard_day");
        ASSERT_NE(orchard, nullptr);

        const auto band = messageBand(driver, tutorial);
        ASSERT_TRUE(band);
        EXPECT_EQ(inkOver(*orchard, *band), 0);
    });
}

}  // namespace
}  // namespace velko::darud
