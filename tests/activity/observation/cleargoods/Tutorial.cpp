#include <algorithm>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/cleargoods/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::cleargoods {
namespace {

// The counters, the trolley, the plant, the clock, the lamp, the pennants and the crates of the tutorial's
// shop take no touch and leave clear the unit of shelves, where the goods are moved, the Next arrow and the
// Play button of the last scene. On a wide screen the shop stands in the margins either side of the shelves,
// without its pennants and its crates, for which the shelves leave no room above and below them.
TEST(ClearGoodsTutorial, TheShopLeavesTheShelvesAndTheButtonsClear) {
    inTutorialAtEachHeight(
        "ClearGoods", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            driver.wait(2s);
            std::vector<const Image*> shop;
            for (const char* name :
                 {"shop_floor", "shop_things", "shop_clock", "shop_lamp", "shop_bunting", "shop_crates"}) {
                if (const Image* picture = sceneryNamed(driver, tutorial, name)) shop.push_back(picture);
            }
            // On a tall screen the whole shop, its pennants and crates too; on a wide one all but those.
            ASSERT_EQ(shop.size(), height >= 960 ? 6u : 4u);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const std::vector<Bare> bare{{"the shelves", demo.playground().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(shop, bare, 8);
        });
}

// The shop's sign hangs on the wall left of the shelves and its board of prices right of them, whole on the
// screen, and in no scene do they lay ink where a good lies or is moved, nor under the Next arrow, the back
// control or the Play button.
TEST(ClearGoodsTutorial, TheSignAndTheBoardHangBesideTheShelvesClearOfTheControls) {
    inEachTutorialScene(
        "ClearGoods", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const Image* sign = sceneryNamed(driver, tutorial, "shop_sign");
            const Image* board = sceneryNamed(driver, tutorial, "shop_board");
            ASSERT_NE(sign, nullptr);
            ASSERT_NE(board, nullptr);
            const Rect shelves = dynamic_cast<const Game&>(tutorial.demo()).playground().stageBounds();
            EXPECT_LE(sign->stageBounds().right(), shelves.x) << "the sign is not left of the shelves";
            EXPECT_GE(board->stageBounds().x, shelves.right()) << "the board is not right of the shelves";
            EXPECT_TRUE(stageRect().contains(sign->stageBounds())) << "the sign is cut by an edge";
            EXPECT_TRUE(stageRect().contains(board->stageBounds())) << "the board is cut by an edge";
            EXPECT_FALSE(sign->takesTouches() || board->takesTouches());
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the shelves", shelves});
            for (const auto& [what, box] : bare) {
                for (const Image* picture : {sign, board}) {
                    EXPECT_EQ(inkOver(*picture, box.inflated(8)), 0)
                        << what << " at " << box.x << ", " << box.y << ", " << box.width << " x "
                        << box.height;
                }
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
            const std::vector<const Image*> signs = picturesIn(driver, demo, "sold_out");
            EXPECT_EQ(std::ranges::count_if(signs, [](const Image* sign) { return sign->showing(); }), 3);
        });
}

}  // namespace
}  // namespace velko::cleargoods
