#include <algorithm>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/space/zidozadudavire/Bridge.h"
#include "activity/space/zidozadudavire/Game.h"
#include "activity/space/zidozadudavire/Hero.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"

namespace velko::zidozadudavire {
namespace {

// The morning sky round the tutorial's demo lies beneath it and takes no touch, and none of its ink lies in
// the acrobat's way at either height: not along the roofs from his head down to the screen's foot, where he
// walks, the buildings stand and he falls between them, nor where his ladder rises from the edge of whichever
// roof he stands on, up to its longest.
TEST(ZidozAduDavireMorning, KeepsOutOfTheAcrobatsWayAlongTheRoofsAndUpHisLadder) {
    inTutorialAtEachHeight(
        "ZidozAduDavire", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Texture morning =
                texture(height < 960 ? "ZidozAduDavire_tutorial_sky_short" : "ZidozAduDavire_tutorial_sky");
            const Image* scenery = nullptr;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == morning) scenery = image;
            }
            ASSERT_NE(scenery, nullptr);
            EXPECT_FALSE(scenery->takesTouches());
            EXPECT_LT(layerIn(tutorial, *scenery), layerIn(tutorial, tutorial.gameContainer()));

            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect hero = demo.hero().stageBounds();
            const Rect walk{0, hero.y, stageRect().width, stageRect().height - hero.y};
            int widest = 0;
            for (const auto& bridge : demo.bridges()) widest = std::max(widest, bridge->cols());
            const double roof = demo.bridges().front()->stageBounds().y;
            const Rect ladder{Game::TILE_SIZE * Game::HOME_COL, roof - Bridge::LONGEST_LADDER,
                              Game::TILE_SIZE * (widest + 0.5), Bridge::LONGEST_LADDER};
            for (const Rect& way : {walk, ladder}) {
                EXPECT_EQ(inkOver(*scenery, way), 0)
                    << way.x << ", " << way.y << ", " << way.width << " x " << way.height;
            }
        });
}

}  // namespace
}  // namespace velko::zidozadudavire
