#include <array>
#include <cmath>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/imagination/oneliner/Board.h"
#include "activity/imagination/oneliner/Game.h"
#include "engine/ui/Button.h"

namespace velko::oneliner {
namespace {

/// The pictures of our own that the tutorial lays behind its demo: the graveyard along its foot, the sky, and
/// the old tree with its bats and the signpost.
std::vector<const Image*> tutorialScenery(Driver& driver, const BaseInstruction& tutorial, double height) {
    std::vector<const Image*> scenery;
    const bool tall = height >= 960;
    for (const char* name : {tall ? "tutorial_graves_tall" : "tutorial_graves", "tutorial_sky",
                             tall ? "tutorial_old_tree_tall" : "tutorial_old_tree"}) {
        if (const Image* picture = sceneryNamed(driver, tutorial, name)) scenery.push_back(picture);
    }
    return scenery;
}

// The tutorial's night lies on its blue paper. The graveyard and the sky of our own take no touch and leave
// bare every cell that a ghost may take, in this scene or when a new ghost comes after one has vanished, the
// figure shown large on the right, the Next arrow, the Play button and the quit icon.
TEST(OneLinerNight, KeepsOffTheGhostsCellsAndTheFigure) {
    inTutorialAtEachHeight("OneLiner", 3, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const PlayGround& playground = demo.playground();
        ASSERT_TRUE(playground.board().visible());
        const std::vector<const Image*> scenery = tutorialScenery(driver, tutorial, height);
        ASSERT_EQ(scenery.size(), 3U);

        constexpr double SIDE = PlayGround::GHOST_SIZE;
        constexpr double COLUMNS = 3;
        const double rows = std::floor((height - DASHBOARD_ROW) / SIDE);
        const Point cellsTopLeft = playground.toStage(Point{0, DASHBOARD_ROW});
        const Point cellsBottomRight = playground.toStage(Point{COLUMNS * SIDE, DASHBOARD_ROW + rows * SIDE});
        const Rect cells{cellsTopLeft.x, cellsTopLeft.y, cellsBottomRight.x - cellsTopLeft.x,
                         cellsBottomRight.y - cellsTopLeft.y};
        for (const auto& ghost : playground.ghosts()) {
            EXPECT_TRUE(cells.contains(ghost->stageBounds().center())) << "a ghost stands outside the cells";
        }
        std::vector<Bare> bare = tutorialControls(tutorial);
        bare.push_back({"the ghosts' cells", cells});
        bare.push_back({"the figure", playground.board().stageBounds()});
        expectBare(scenery, bare);
        EXPECT_LT(groundCovered(scenery, Rect{}, 0), 0.2);
    });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;

/// The figure's lines and the two oranges of the flames that burn on its points.
constexpr std::array<Color, 3> PIECES{Board::LINE_COLOR, 0xFF7043, 0xFFA726};

// The child traces the figure along its cyan lines from flame to flame: the graveyard's lamplight, the moon
// and the owls' eyes round it are in neither the lines' cyan nor a flame's oranges.
TEST(OneLinerNight, ItsSceneryIsInNoColourOfTheLinesOrTheFlames) {
    inTutorialAtEachHeight("OneLiner", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const std::vector<const Image*> scenery = tutorialScenery(driver, tutorial, height);
        ASSERT_EQ(scenery.size(), 3U);
        for (const Image* picture : scenery) {
            const std::vector<int> alike = pointsNear(picture->texture(), PIECES, SAME_COLOUR);
            for (std::size_t i = 0; i < PIECES.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << PIECES[i];
        }
    });
}

}  // namespace
}  // namespace velko::oneliner
