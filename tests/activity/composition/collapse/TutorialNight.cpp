#include <algorithm>
#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/collapse/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"

namespace velko::collapse {
namespace {

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 24;
/// The few points, one every 2 units, where two colours of a drawing meet along an edge and blend into a
/// third.
constexpr int EDGE_POINTS = 8;

/// Where the gifts of the demo's wall rest, every row of them, on the stage.
Rect wallOf(const Game& demo) {
    const Point first = demo.stageSpotOf({0, 0});
    const Point last = demo.stageSpotOf({COLS - 1, ROWS - 1});
    const double half = (last.x - first.x) / (COLS - 1) / 2;
    return {first.x - half, first.y - half, last.x - first.x + 2 * half, last.y - first.y + 2 * half};
}

// The tutorial's night of our own (moon, stars, lanterns, fireworks, the cake and poppers, confetti under the
// wall) stands beside and below the wall in every scene: none of its ink lies on the wall, nor on the column
// above it that each new wall's gifts fall in through, nor under the arrow that leads on or the play button.
TEST(CollapseTutorial, TheNightStandsClearOfTheWallAndTheColumnItsGiftsFallThrough) {
    inEachTutorialScene(
        "Collapse", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const std::vector<const Image*> night =
                drawingsOf(driver.findAll<Image>(),
                           {"night_sky_left", "night_sky_right", "night_foot_left", "night_foot_right",
                            "night_floor", "night_mid_left", "night_mid_right"});
            // The middle of either side is drawn only where the screen leaves room for it.
            ASSERT_EQ(night.size(), height > 720 ? 7U : 5U);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect wall = wallOf(demo);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the wall", wall});
            // The gifts fall in from a wall's height above their places.
            bare.push_back({"the gifts' way in", {wall.x, wall.y - wall.height, wall.width, wall.height}});
            for (const Image* gift : driver.findAll<Image>()) {
                if (demo.contains(*gift) && gift->showing()) bare.push_back({"a gift", gift->stageBounds()});
            }
            expectBare(night, bare);
        });
}

// On a tall screen the party's garland hangs across the room above the wall, behind the demo: the gifts of a
// new wall fall in through it, in front of it, but none comes to rest there, as its ink ends above the top
// row's resting place. Nothing in it takes the colour of a gift's box, which the child tells the gifts apart
// by. A short screen, where the wall stands close under the band, shows none.
TEST(CollapseTutorial, ItsGarlandHangsAboveEveryRowsRestingPlaceInNoGiftsColour) {
    inEachTutorialScene(
        "Collapse", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const std::vector<const Image*> garland = drawingsOf(driver.findAll<Image>(), {"night_garland"});
            ASSERT_EQ(garland.size(), height > 720 ? 1U : 0U);
            if (garland.empty()) return;
            EXPECT_TRUE(liesBehindTheDemo(tutorial, *garland.front()));
            EXPECT_FALSE(garland.front()->touchable());
            const Rect wall = wallOf(dynamic_cast<const Game&>(tutorial.demo()));
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"every row's resting place and below", {0, wall.y, 1280, height - wall.y}});
            expectBare(*garland.front(), bare);
            std::vector<Color> boxes;
            for (const Texture& gift : textures("item_")) boxes.push_back(shadeAt(gift, {8, 48}).color);
            ASSERT_EQ(boxes.size(), 11U);
            const std::vector<int> alike = pointsNear(garland.front()->texture(), boxes, SAME_COLOUR);
            for (std::size_t i = 0; i < boxes.size(); ++i)
                EXPECT_LE(alike[i], EDGE_POINTS) << "points in the colour of gift box " << i;
        });
}

// The paper, the night sky with its stars above the wall, lies where the gifts fall in, and on
// a short screen the paper's bunting and lanterns lie over it, tinted as it is; both are drawn in greys
// alone, so that the navy tint leaves them in shades of the night and in none of the gifts' colours. A tall
// screen hangs the bright garland in the bunting's place, and shows no print of it.
TEST(CollapseTutorial, ItsPaperIsAPrintOfGreysThatTheTintTurnsToNight) {
    inTutorialAtEachHeight("Collapse", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        ASSERT_EQ(texture("paper").size(), (Size{1280, 960}));
        for (const char* print : {"paper", "night_bunting"}) {
            int coloured = 0;
            forEachSolidPixel(texture(print), 1, [&coloured](const std::array<int, 3>& rgb) {
                const auto [low, high] = std::ranges::minmax(rgb);
                coloured += high - low > 6;
            });
            EXPECT_EQ(coloured, 0) << print;
        }
        const std::vector<const Image*> bunting = drawingsOf(driver.findAll<Image>(), {"night_bunting"});
        ASSERT_EQ(bunting.size(), height > 720 ? 0U : 1U);
        if (bunting.empty()) return;
        EXPECT_TRUE(liesBehindTheDemo(tutorial, *bunting.front()));
        EXPECT_EQ(bunting.front()->tint(), Color{0x02294C});
        EXPECT_FALSE(bunting.front()->touchable());
    });
}

}  // namespace
}  // namespace velko::collapse
