#include <algorithm>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/cleargoods/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::cleargoods {
namespace {

// The trolley, the plant, the clock, the lamp and the pennants of the tutorial's shop take no touch and leave
// clear the unit of shelves, where the goods are moved, the Next arrow and the Play button of the last scene.
// On a wide screen the shop stands in the margins either side of the shelves, without its pennants, for which
// the shelves leave no room above them.
TEST(ClearGoodsTutorial, TheShopLeavesTheShelvesAndTheButtonsClear) {
    inTutorialAtEachHeight(
        "ClearGoods", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            driver.wait(2s);
            std::vector<const Image*> shop;
            for (const char* name :
                 {"shop_floor", "shop_things", "shop_clock", "shop_lamp", "shop_bunting"}) {
                if (const Image* picture = sceneryNamed(driver, tutorial, name)) shop.push_back(picture);
            }
            // On a tall screen the whole shop, its pennants too; on a wide one all but the pennants.
            ASSERT_EQ(shop.size(), height >= 960 ? 5u : 4u);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const std::vector<Bare> bare{{"the shelves", demo.playground().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(shop, bare, 8);
        });
}

/// Below this, in any of red, green and blue, a point of the wall's paper is of its print: the plain paper is
/// a light grey with its faint pattern in white.
constexpr int PRINT_BELOW = 0xD0;

/// The points of `box`, every 4 units, where the paper shows its print.
int printedIn(const Image& paper, const Rect& box) {
    int printed = 0;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4) {
            const Rgba pixel = pixelOnStage(paper, {x, y});
            if (pixel.alpha == 0) continue;
            printed += std::ranges::min(ownRgb(pixel)) < PRINT_BELOW;
        }
    }
    return printed;
}

// The shop's sign and its board of prices are printed over the tutorial's paper in the wall either side of
// the shelves, and in no scene where a good lies or is moved, nor under the Next arrow or the Play button.
TEST(ClearGoodsTutorial, TheWallsPrintLiesBesideTheShelvesClearOfTheArrowAndThePlayButton) {
    inEachTutorialScene(
        "ClearGoods", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const Image* paper = sceneryNamed(driver, tutorial, "shop_print");
            ASSERT_NE(paper, nullptr);
            const Rect shelves = dynamic_cast<const Game&>(tutorial.demo()).playground().stageBounds();
            EXPECT_GT(printedIn(*paper, {0, shelves.y, shelves.x, shelves.height}), 0)
                << "no sign at the left";
            const Rect right = Rect::between(shelves.at(TOP_RIGHT), stageRect().at(BOTTOM_RIGHT));
            EXPECT_GT(printedIn(*paper, right), 0) << "no board at the right";
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the shelves", shelves});
            for (const auto& [what, box] : bare) {
                EXPECT_EQ(printedIn(*paper, box.inflated(8)), 0)
                    << what << " at " << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
            }
        });
}

// Once the child has sold the demo's unit out, it stays where it stood, each of the three shelves sold under
// its sign (three kinds on two by two shelves), while the last scene shows the Play button over it: only
// play's cleared units go up and away.
TEST(ClearGoodsTutorial, TheSoldOutUnitStaysWithItsSignsInTheLastScene) {
    inTutorialAtEachHeight(
        "ClearGoods", 3, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            driver.wait(2s);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect unit = demo.playground().stageBounds();
            EXPECT_GE(unit.y, demoArea().y - 0.5);
            EXPECT_LE(unit.bottom(), height + 0.5);
            int signs = 0;
            for (const Image* image : driver.findAll<Image>()) {
                signs += demo.contains(*image) && image->showing() && image->texture() == texture("sold_out");
            }
            EXPECT_EQ(signs, 3);
        });
}

}  // namespace
}  // namespace velko::cleargoods
