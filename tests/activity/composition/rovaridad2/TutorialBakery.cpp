#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::rovaridad2 {
namespace {

// The tutorial's baking things stand in the margins beside the board and take no touch: in no scene on a
// cookie or its hollow, nor anywhere over the board's columns, down which new cookies fall in from above the
// screen, nor under the arrow that leads on, the play button or the quit icon.
TEST(Rovaridad2Tutorial, TheBakingThingsStandInTheMarginsClearOfTheCookiesAndTheirFall) {
    inEachTutorialScene(
        "Rovaridad2", {1, 2, 3, 4}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const std::vector<const Image*> bakery = drawingsOf(
                driver.findAll<Image>(),
                {"bake_rolling_pin", "bake_eggs", "bake_whisk", "bake_mitt", "bake_milk", "bake_butter",
                 "bake_cutter", "bake_honey", "bake_salt", "bake_flour", "bake_spoon", "bake_bowl"});
            ASSERT_GE(bakery.size(), 6U);
            for (const Image* thing : bakery) {
                EXPECT_FALSE(thing->takesTouches());
                EXPECT_TRUE(liesBehindTheDemo(tutorial, *thing));
            }
            Rect board;
            int pieces = 0;
            for (const Image* piece : driver.findAll<Image>()) {
                if (!tutorial.demo().contains(*piece) || !piece->showing()) continue;
                board = pieces++ == 0 ? piece->stageBounds() : board.united(piece->stageBounds());
            }
            ASSERT_GE(pieces, 13 * 6);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the board's columns", {board.x, 0, board.width, stageRect().height}});
            expectBare(bakery, bare);
        });
}

}  // namespace
}  // namespace velko::rovaridad2
