#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/space/dazuvareroze/Game.h"

namespace velko::dazuvareroze {
namespace {

/// How far an object may swing past its place on the table as it springs back there.
constexpr double SPRING = 8;

// The tutorial's rug shows on the tall screen only, lies on the table under the shelves and the objects and
// takes no touch; in every scene it leaves bare the place on the table where each object waits and comes
// back to, both shelves and the tutorial's controls.
TEST(DazuvAreRozeTutorialRug, LiesInFrontOfTheObjectsRowAndClearOfTheShelvesAndControls) {
    inEachTutorialScene<Game>(
        "DazuvAreRoze", {1, 2, 3, 4},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const std::vector<const Image*> rug = drawingsOf(driver.findAll<Image>(), {"tutorial_rug"});
            ASSERT_EQ(rug.size(), height >= 960 ? 1U : 0U) << "the rug shows where the planks leave it room";
            if (rug.empty()) return;
            EXPECT_FALSE(rug.front()->takesTouches());
            EXPECT_LT(layerIn(demo, *rug.front()), layerIn(demo, demo.leftBoard()));

            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the left shelf", demo.leftBoard().stageBounds()});
            bare.push_back({"the right shelf", demo.rightBoard().stageBounds()});
            ASSERT_EQ(demo.items().size(), 9U);
            for (const auto& item : demo.items()) {
                const Node& layer = *item->parent();
                const Point from =
                    layer.toStage({item->origin.x - item->width() / 2, item->origin.y - item->height()});
                const Point to = layer.toStage({item->origin.x + item->width() / 2, item->origin.y});
                bare.push_back({"an object's place on the table",
                                Rect{from.x, from.y, to.x - from.x, to.y - from.y}.inflated(SPRING)});
            }
            expectBare(rug, bare);
        });
}

}  // namespace
}  // namespace velko::dazuvareroze
