#include <algorithm>
#include <string_view>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/zudavozi/Game.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"

namespace velko::zudavozi {
namespace {

constexpr std::string_view DESK_THINGS[] = {"title_eraser",      "title_pencil",   "title_crayon_0",
                                            "title_crayon_1",    "title_crayon_2", "title_clip",
                                            "title_words_short", "title_words"};

// The play's things on the title's desk lie whole on the screen above the row along which the name's tiles
// come in from the right, and off the back control's place; they lie under the tiles and take no touch. The
// notepad keeps three rows of words on a tall screen and two on a short one.
TEST(ZudavoziTitle, TheDesksThingsLieWholeAboveTheTilesRowAndOffTheBackControl) {
    inTitleAtEachHeight("Zudavozi", [&](Driver& driver, double height) {
        std::vector<const Image*> things;
        for (const Image* image : titlePieces<Image>(driver)) {
            if (std::ranges::any_of(DESK_THINGS, [image](std::string_view name) {
                    return image->texture() == texture(name);
                }))
                things.push_back(image);
        }
        EXPECT_EQ(things.size(), std::size(DESK_THINGS) - 1);
        EXPECT_EQ(titleDrawings(driver, height < 960 ? "title_words_short" : "title_words").size(), 1U);
        const std::vector<LetterBlock*> tiles = titlePieces<LetterBlock>(driver);
        ASSERT_EQ(tiles.size(), 8U);
        const Node& picture = driver.find<BaseTitle>()->picture();
        for (const Image* thing : things) {
            EXPECT_FALSE(thing->takesTouches());
            for (const LetterBlock* tile : tiles)
                EXPECT_LT(layerIn(picture, *thing), layerIn(picture, *tile));
        }
        const Rect stage = stageRect();
        const std::vector<Bare> bare{
            {"the tiles' row", {0, height / 4 - BLOCK_SIZE, stage.width, BLOCK_SIZE}},
            {"the back control", BaseDashBoard::backControlBox().inflated(8)},
            {"above the top edge", {0, -stage.height, stage.width, stage.height}},
            {"beyond the right edge", {stage.width, 0, stage.width, height / 4}},
            {"beyond the left edge", {-stage.width, 0, stage.width, height / 4}}};
        expectBare(things, bare);
    });
}

}  // namespace
}  // namespace velko::zudavozi
