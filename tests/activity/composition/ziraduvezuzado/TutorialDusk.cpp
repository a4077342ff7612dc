#include <algorithm>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/ziraduvezuzado/Game.h"
#include "activity/composition/ziraduvezuzado/Pieces.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::ziraduvezuzado {
namespace {

// The tutorial's dusk of our own (stars or the moon and the far horizon above the holders, palms in the lower
// corners, the jungle's floor below the letters and, on a tall screen, its undergrowth) stands clear, in
// every scene, of the holders' way along the upper trail, each letter in its place on the lower one, every
// way a letter goes up to a holder wherever it has rolled to, and the arrow that leads on and the play
// button.
TEST(ZiradUvEzuzadoTutorial, TheDuskStandsClearOfTheHoldersTheLettersAndTheirWays) {
    inEachTutorialScene(
        "ZiradUvEzuzado", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int scene, double) {
            const std::vector<const Image*> dusk = drawingsOf(
                driver.findAll<Image>(),
                {"dusk_stars", "dusk_sky", "dusk_palm_left", "dusk_palm_right", "dusk_foot",
                 "dusk_undergrowth", "dusk_leaves", "dusk_ruins", "dusk_horizon", "dusk_horizon_short"});
            // The undergrowth, or on a short screen the low leaves, stands below the letters, and the far
            // horizon of either height above the holders.
            ASSERT_EQ(dusk.size(), 7U);
            EXPECT_EQ(inkOver(dusk, tutorial.nextArrow().stageBounds()), 0);
            EXPECT_EQ(inkOver(dusk, tutorial.playButton().stageBounds()), 0);
            const PlayGround& playground = dynamic_cast<const Game&>(tutorial.demo()).playground();
            const double width = stageRect().width;
            // Once the word is spelled, its holders have rolled away with it.
            if (playground.holders().empty()) return;
            // The holders' discs, wherever they roll along the trail; a turning disc's box is wider than
            // the disc.
            double top = stageRect().height;
            double bottom = 0;
            for (const auto& holder : playground.holders()) {
                const double middle = holder->stageBounds().center().y;
                top = std::min(top, middle - HOLDER_RADIUS);
                bottom = std::max(bottom, middle + HOLDER_RADIUS);
            }
            const Rect holders{0, top, width, bottom - top};
            EXPECT_EQ(inkOver(dusk, holders), 0);
            // The letters still on the lower trail; those already carried up lie with their holders.
            std::vector<const LetterStone*> below;
            for (const auto& stone : playground.stones()) {
                if (stone->stageBounds().y > holders.bottom()) below.push_back(stone.get());
            }
            if (scene == 1) {
                ASSERT_EQ(below.size(), playground.stones().size());
            }
            const double holderY = holders.y + holders.height / 2;
            for (const LetterStone* stone : below) {
                const Rect box = stone->stageBounds();
                EXPECT_EQ(inkOver(dusk, box), 0);
                const Point from = box.center();
                for (double x = PlayGround::LEFT_END; x <= width; x += 64) {
                    for (double along = 0; along <= 1; along += 1.0 / 24) {
                        const Point at = from + (Point{x, holderY} - from) * along;
                        EXPECT_EQ(inkOver(dusk, {at.x - box.width / 2, at.y - box.height / 2, box.width,
                                                 box.height}),
                                  0)
                            << "on the way from " << from.x << " to a holder at " << x;
                    }
                }
            }
        });
}

// The temple far off in the lower right and the low leaves of a short screen stand clear, too, of every way a
// holder takes when its word is cleared: from wherever it may have rolled to along the trail, down to below
// the screen's lower left corner.
TEST(ZiradUvEzuzadoTutorial, TheTempleAndTheLowLeavesStandClearOfTheHoldersRollingAway) {
    inEachTutorialScene(
        "ZiradUvEzuzado", {1, 2}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const std::vector<const Image*> far =
                drawingsOf(driver.findAll<Image>(), {"dusk_ruins", "dusk_leaves"});
            ASSERT_EQ(far.size(), height > 720 ? 1U : 2U);
            const PlayGround& playground = dynamic_cast<const Game&>(tutorial.demo()).playground();
            if (playground.holders().empty()) return;
            const Point away{-HOLDER_RADIUS, stageRect().height + HOLDER_RADIUS};
            const double side = 2 * HOLDER_RADIUS;
            for (const auto& holder : playground.holders()) {
                const Point now = holder->stageBounds().center();
                for (double x = PlayGround::LEFT_END; x <= now.x; x += 32) {
                    const Point from{x, now.y};
                    for (double along = 0; along <= 1; along += 1.0 / 32) {
                        const Point at = from + (away - from) * along;
                        EXPECT_EQ(inkOver(far, {at.x - HOLDER_RADIUS, at.y - HOLDER_RADIUS, side, side}), 0)
                            << "on the way away of a holder from " << x << " at " << at.x << ", " << at.y;
                    }
                }
            }
        });
}

// The temple in the lower right corner stands left of the arrow that leads on: below the arrow, down to the
// jungle's low fringe on the trail, it leaves the arrow's column bare, so the arrow does not seem to stand on
// it.
TEST(ZiradUvEzuzadoTutorial, TheTempleLeavesTheColumnBelowTheArrowBare) {
    inEachTutorialScene(
        "ZiradUvEzuzado", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const std::vector<const Image*> ruins = drawingsOf(driver.findAll<Image>(), {"dusk_ruins"});
            ASSERT_EQ(ruins.size(), 1U);
            const Rect arrow = tutorial.nextArrow().stageBounds();
            EXPECT_EQ(inkOver(ruins, {arrow.x, arrow.bottom(), arrow.width, 90}), 0);
        });
}

}  // namespace
}  // namespace velko::ziraduvezuzado
