#include <algorithm>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/videzazo/Game.h"
#include "activity/imagination/videzazo/Piece.h"
#include "engine/ui/Button.h"

namespace velko::videzazo {
namespace {

// The tutorial's tray lies on the dark blue cloth of its paper. The things of the desk of our own take no
// touch and leave bare the tray, on which the figure is shown and the pieces are laid and dragged, the seven
// pieces, the turn button, the Next arrow, the Play button and the quit icon; the paper shows across most of
// the screen round the tray. Of the tray, only its rim is drawn: the paper shows inside it, under the figure
// and the pieces, lightened by a faint pale wash.
TEST(VidezazoTutorial, TheDesksThingsKeepOffTheTrayThePiecesAndTheButtons) {
    inTutorialAtEachHeight("Videzazo", 2, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const bool tall = height >= 960;
        const Image* things = sceneryNamed(driver, tutorial, tall ? "tutorial_desk" : "tutorial_desk_short");
        const Image* more =
            sceneryNamed(driver, tutorial, tall ? "tutorial_desk_more" : "tutorial_desk_more_short");
        const Image* tray = pictureIn(driver, tutorial, "tutorial_tray_rim");
        ASSERT_NE(things, nullptr);
        ASSERT_NE(more, nullptr);
        ASSERT_NE(tray, nullptr);
        std::vector<Bare> bare = tutorialControls(tutorial);
        bare.push_back({"the tray", tray->stageBounds()});
        bare.push_back({"the turn button", demo.playground().rotateButton().stageBounds()});
        int pieces = 0;
        for (const Piece* piece : driver.findAll<Piece>()) {
            if (demo.contains(*piece))
                bare.push_back({"piece " + std::to_string(pieces++), piece->stageBounds()});
        }
        EXPECT_EQ(pieces, 7);
        const Image* const scenery[] = {things, more};
        expectBare(scenery, bare);
        EXPECT_LT(groundCovered(scenery, tray->stageBounds(), 0), 0.35);
        // The rim and its inner edge are less than 40 wide. Inside them the tray lays a pale wash over the
        // cloth, under the figure and the pieces, but under a quarter strength everywhere, so that the cloth
        // still shows as the paper.
        constexpr double RIM = 40;
        const Rect inside = tray->stageBounds().inflated(-RIM, -RIM);
        double strongest = 0;
        int washed = 0;
        int points = 0;
        for (double y = inside.y + 2; y < inside.bottom(); y += 4) {
            for (double x = inside.x + 2; x < inside.right(); x += 4) {
                const double alpha = alphaOnStage(*tray, Point{x, y});
                strongest = std::max(strongest, alpha);
                washed += alpha > 0.05;
                ++points;
            }
        }
        EXPECT_LT(strongest, GroundCovers::FAINT);
        EXPECT_GT(washed, 0.95 * points);
    });
}

// The play's figures lie on the whole tray, its cloth inside its rim, as before.
TEST(VidezazoPlay, TheFiguresLieOnTheWholeTray) {
    inPlayAtEachHeight<Game>("Videzazo", [](Driver& driver, Game& game, double /*height*/) {
        int trays = 0;
        for (const Image* image : driver.findAll<Image>()) {
            if (!game.contains(*image)) continue;
            EXPECT_NE(image->texture(), texture("tutorial_tray_rim"));
            if (image->texture() != texture("tray")) continue;
            ++trays;
            const Rect inside = image->stageBounds().inflated(-40, -40);
            EXPECT_GT(inkOver(*image, inside), 0.95 * (inside.width / 4) * (inside.height / 4));
        }
        EXPECT_EQ(trays, 1);
    });
}

}  // namespace
}  // namespace velko::videzazo
