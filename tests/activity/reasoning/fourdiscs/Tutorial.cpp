#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/fourdiscs/Game.h"

namespace velko::fourdiscs {
namespace {

// The garden of our own beside the tutorial's board, on the short screen only, lies behind the demo and takes
// no touch; in every scene it lays no ink on the board, the arrow, the play button or the quit icon.
TEST(FourDiscsTutorial, TheGardenKeepsBesideTheBoardAndClearOfTheButtons) {
    inEachTutorialScene(
        "FourDiscs", {1, 2, 3}, [&](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const std::vector<const Image*> garden = drawingsOf(driver.findAll<Image>(), {"tutorial_garden"});
            ASSERT_EQ(garden.size(), height < 960 ? 1U : 0U);
            if (garden.empty()) {
                return;
            }
            EXPECT_FALSE(garden.front()->takesTouches());
            EXPECT_LT(layerIn(tutorial, *garden.front()), layerIn(tutorial, tutorial.demo()));
            const std::vector<Bare> clear{
                {"the board", dynamic_cast<const Game&>(tutorial.demo()).playground().stageBounds()},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
                {"the quit icon", QUIT_ICON}};
            expectBare(garden, clear, 8);
        });
}

// The discs are flowers, and an opening that shows a flower could be taken for a filled cell: the garden that
// the empty openings show, in play and in the tutorial alike, holds none on its lawn: no point of the lawn is
// near the white, pale blue or lilac of a daisy's, a clover's or a meadow flower's petals.
TEST(FourDiscsBoard, TheGardenInTheOpeningsHoldsNoFlower) {
    Driver driver({.game = "FourDiscs"});
    const Texture& view = texture("board_view");
    constexpr double LAWN = 362;
    constexpr std::array<Color, 7> PETALS{0xFFFFFF, 0xC9DCFF, 0xE6D6FF, 0xB3D4FF,
                                          0xE1CCFF, 0xF3EEFA, 0xE0CDEF};
    int petals = 0;
    for (double y = LAWN; y < view.height(); y += 2) {
        for (double x = 1; x < view.width(); x += 2) {
            const Shade shade = shadeAt(view, {x, y});
            if (shade.alpha < 0.9) continue;
            for (const Color petal : PETALS) {
                if (colourDistance(shade.color, petal) < 7) {
                    ++petals;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(petals, 0) << "points of the lawn in a petal's colour";
}

}  // namespace
}  // namespace velko::fourdiscs
