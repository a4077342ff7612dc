#include <algorithm>
#include <span>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/FlipCard.h"

namespace velko::findtwins {
namespace {

/// How far the board of cards rises as it lifts away once its last pair is found.
constexpr double LIFT = 200;
/// How far the wood keeps off the Next arrow, so that no trunk or bough reads as part of it.
constexpr double ARROW_ROOM = 24;

// The night wood of ours stands round the tutorial's paper, behind the demo and untouchable; in every scene
// it leaves bare the cards and the way the board rises as it lifts away, and keeps well off the Next arrow.
TEST(FindTwinsTutorial, ItsWoodLiesBehindTheDemoAndClearOfTheCardsAndTheirWay) {
    inEachTutorialScene(
        "FindTwins", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const Node& demo = tutorial.demo();
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            const std::vector<const Image*> wood =
                drawingsOf(images, {"tutorial_forest", "tutorial_forest_short"});
            ASSERT_EQ(wood.size(), 1U);
            EXPECT_LT(layerIn(tutorial, *wood.front()), layerIn(tutorial, tutorial.gameContainer()));
            EXPECT_FALSE(wood.front()->touchable());
            std::vector<Rect> cards;
            for (const FlipCard* card : driver.findAll<FlipCard>()) {
                if (demo.contains(*card)) cards.push_back(card->stageBounds());
            }
            ASSERT_EQ(cards.size(), 4U);
            for (const Rect& card : cards) {
                const double top = std::max(0.0, card.y - LIFT);
                const Rect way{card.x, top, card.width, card.bottom() - top};
                EXPECT_EQ(inkOver(wood, way), 0) << card.x << ", " << card.y;
            }
            const Bare arrow{"the Next arrow", tutorial.nextArrow().stageBounds()};
            expectBare(wood, std::span(&arrow, 1), ARROW_ROOM);
        });
}

}  // namespace
}  // namespace velko::findtwins
