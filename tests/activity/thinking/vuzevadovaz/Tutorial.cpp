#include <cmath>
#include <string>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/thinking/vuzevadovaz/Game.h"

namespace velko::vuzevadovaz {
namespace {

/// The furthest the beam tips: to the angle at which its end touches the ground, and past it by the drop that
/// tips it, at most the heaviest ball at an end of the beam.
double furthestTilt(const Game& demo) {
    Beam heaviest;
    heaviest.put({COLS - 1, ROWS - 1}, BALL_TYPES - 1);
    return demo.failRotation() + heaviest.tilt();
}

/// The points of the stage, every 4 units, that the beam and the ball waiting above it cover at some tilt up
/// to `furthest` either way, where `scenery` shows any ink.
int inkUnderTheSwingingBeam(const Balance& balance, double furthest, const Image& scenery) {
    const Point pivot = balance.toStage(balance.pivot());
    const Rect frame{{}, {Balance::WIDTH, balance.pivot().y}};
    const Rect waiting{Balance::WIDTH / 2 - Balance::TILE_SIZE / 2, -Balance::TILE_SIZE, Balance::TILE_SIZE,
                       Balance::TILE_SIZE};
    constexpr int STEPS = 60;
    int inked = 0;
    for (int step = -STEPS; step <= STEPS; ++step) {
        const double tilt = furthest * step / STEPS;
        const double c = std::cos(tilt);
        const double s = std::sin(tilt);
        for (const Rect& part : {frame, waiting}) {
            for (double y = part.y; y <= part.bottom(); y += 4) {
                for (double x = part.x; x <= part.right(); x += 4) {
                    const Point local = Point{x, y} - balance.pivot();
                    const Point at{pivot.x + local.x * c - local.y * s, pivot.y + local.x * s + local.y * c};
                    inked += alphaOnStage(scenery, at) > 0.05;
                }
            }
        }
    }
    return inked;
}

// The park of the tutorial stands in the margins that the beam leaves on its paper: it takes no touch, lies
// under the demo and shows no ink where the beam and its waiting ball swing as far as they can tip, on the
// fulcrum, on the Next arrow's place, the Play button or the quit icon, in every scene at both heights.
TEST(VuzeVadovazTutorial, TheParkKeepsOffTheSwingingBeamTheFulcrumAndTheControls) {
    inEachTutorialScene<Game>(
        "VuzeVadovaz", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int /*scene*/, double height) {
            const std::string name = height < TALL_HEIGHT ? "tutorial_park" : "tutorial_park_tall";
            const Image* park = sceneryNamed(driver, tutorial, name);
            ASSERT_NE(park, nullptr) << name;
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the fulcrum", demo.fulcrum().stageBounds()});
            expectBare(*park, bare);
            EXPECT_EQ(inkUnderTheSwingingBeam(demo.balance(), furthestTilt(demo), *park), 0);
        });
}

// The play's park, with its patches of lawn, stays in the play: the demo draws none of it.
TEST(VuzeVadovazTutorial, TheDemoLaysNoneOfThePlaysPark) {
    inTutorialAtEachHeight("VuzeVadovaz", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double /*height*/) {
                               for (const Image* image : driver.findAll<Image>()) {
                                   if (tutorial.contains(*image)) {
                                       EXPECT_NE(image->texture(), texture("park"));
                                   }
                               }
                           });
}

}  // namespace
}  // namespace velko::vuzevadovaz
