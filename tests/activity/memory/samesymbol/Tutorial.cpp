#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/samesymbol/Game.h"
#include "activity/memory/samesymbol/SymbolCard.h"
#include "engine/ui/Button.h"

namespace velko::samesymbol {
namespace {

// The tutorial's demo deals its cards at three quarters of its size, in the middle of the table.
TEST(SameSymbolTutorial, ItsDemoStandsAtThreeQuartersInTheMiddleOfTheScreen) {
    expectTheDemoPlaced("SameSymbol", 0.75, [](double height) {
        return Point{1280 * 0.125, height * 0.125};
    });
}

// The toys about the tutorial's playroom, a picture of its own on the wallpaper that takes no touch, lie
// clear of the lesson in every scene: of the cards that show, of the two answers and of the middle of the
// table from one answer to the other, and off the arrow; and, seen from the first scene, where the card lies
// at home, of the column that a new card falls down and of the band across the screen that a card slides
// along as it leaves. (The play's question does not show in the tutorial.)
TEST(SameSymbolTutorial, TheToysLieClearOfTheCardsTheAnswersAndTheCardsWays) {
    inEachTutorialScene(
        "SameSymbol", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            const Image* toys =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_toys_short" : "tutorial_toys");
            ASSERT_NE(toys, nullptr);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect yes = demo.yesButton().stageBounds();
            const Rect no = demo.noButton().stageBounds();
            std::vector<Bare> places{
                {"the yes answer", yes},
                {"the no answer", no},
                {"the middle of the table", yes.united(no)},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
            };
            for (const SymbolCard* card : {demo.previous(), demo.judged()}) {
                if (card != nullptr && card->showing()) places.push_back({"a card", card->stageBounds()});
            }
            if (scene == 1) {
                ASSERT_NE(demo.previous(), nullptr);
                const Rect home = demo.previous()->stageBounds();
                places.push_back({"the column a card falls down", {home.x, 0, home.width, home.bottom()}});
                places.push_back({"the band a card leaves along", {0, home.y, 1280, home.height}});
            }
            expectBare(*toys, places);
        });
}

}  // namespace
}  // namespace velko::samesymbol
