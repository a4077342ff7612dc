#include <algorithm>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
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
// roof he stands on, up to its longest; nor over the tutorial's controls.
TEST(ZidozAduDavireMorning, KeepsOutOfTheAcrobatsWayAlongTheRoofsAndUpHisLadderAndClearOfTheControls) {
    inTutorialAtEachHeight(
        "ZidozAduDavire", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* scenery = sceneryNamed(
                driver, tutorial,
                height < 960 ? "ZidozAduDavire_tutorial_sky_short" : "ZidozAduDavire_tutorial_sky");
            ASSERT_NE(scenery, nullptr);

            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect hero = demo.hero().stageBounds();
            const Rect walk{0, hero.y, stageRect().width, stageRect().height - hero.y};
            int widest = 0;
            for (const auto& bridge : demo.bridges()) widest = std::max(widest, bridge->cols());
            const double roof = demo.bridges().front()->stageBounds().y;
            const Rect ladder{Game::TILE_SIZE * Game::HOME_COL, roof - Bridge::LONGEST_LADDER,
                              Game::TILE_SIZE * (widest + 0.5), Bridge::LONGEST_LADDER};
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the roofs", walk});
            bare.push_back({"the ladder's way", ladder});
            expectBare(*scenery, bare);
        });
}

}  // namespace
}  // namespace velko::zidozadudavire
