#include <optional>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::fluffycuddlies {
namespace {

// The palms of ours lean in at the sides of the tutorial's olive paper, behind the demo and taking no touch.
// They leave bare the whole cabin, between its pillars and from its roof to its floor, where the fruits fall,
// pile and are joined in every scene, the arrow that leads on and the play button.
TEST(FluffyCuddliesTutorial, ItsPalmsStandOutsideTheCabinBehindTheDemo) {
    inEachTutorialScene(
        "FluffyCuddlies", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Texture picture = texture(height < TALL_HEIGHT ? "tutorial_palms" : "tutorial_palms_tall");
            const Image* palms = nullptr;
            std::optional<Rect> cabin;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == picture) palms = image;
                if (!tutorial.demo().contains(*image)) continue;
                for (const char* part : {"cabin_pillar", "cabin_floor", "cabin_roof"}) {
                    if (image->texture() == texture(part))
                        cabin = cabin ? cabin->united(image->stageBounds()) : image->stageBounds();
                }
            }
            ASSERT_NE(palms, nullptr);
            ASSERT_TRUE(cabin.has_value());
            EXPECT_FALSE(palms->touchable());
            EXPECT_LT(layerIn(tutorial, *palms), layerIn(tutorial, tutorial.gameContainer()));
            EXPECT_GT(cabin->width, 1100);
            EXPECT_EQ(inkOver(*palms, *cabin), 0) << cabin->x << ", " << cabin->y << ", " << cabin->width;
            EXPECT_EQ(inkOver(*palms, tutorial.nextArrow().stageBounds()), 0);
            if (scene == 3) {
                EXPECT_EQ(inkOver(*palms, tutorial.playButton().stageBounds()), 0);
            }
        });
}

}  // namespace
}  // namespace velko::fluffycuddlies
