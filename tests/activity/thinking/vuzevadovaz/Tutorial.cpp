#include <cmath>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/thinking/vuzevadovaz/Game.h"

namespace velko::vuzevadovaz {
namespace {

/// Nearer than this in L*a*b*, two colours read as one.
constexpr double SAME_COLOUR = 15;

/// The furthest the beam tips: to the angle at which its end touches the ground, and past it by the drop that
/// tips it, at most the heaviest ball at an end of the beam.
double furthestTilt(const Game& demo) {
    Beam heaviest;
    heaviest.put({COLS - 1, ROWS - 1}, BALL_TYPES - 1);
    return demo.failRotation() + heaviest.tilt();
}

/// Visits the points of the stage, every 4 units, that the beam and the ball waiting above it cover at some
/// tilt up to `furthest` either way, with `room` more round them.
template <typename Visit>
void underTheSwingingBeam(const Balance& balance, double furthest, double room, Visit visit) {
    const Point pivot = balance.toStage(balance.pivot());
    const Rect frame{-room, -room, Balance::WIDTH + 2 * room, balance.pivot().y + room};
    const Rect waiting{Balance::WIDTH / 2 - Balance::TILE_SIZE / 2 - room, -Balance::TILE_SIZE - room,
                       Balance::TILE_SIZE + 2 * room, Balance::TILE_SIZE + room};
    constexpr int STEPS = 60;
    for (int step = -STEPS; step <= STEPS; ++step) {
        const double tilt = furthest * step / STEPS;
        const double c = std::cos(tilt);
        const double s = std::sin(tilt);
        for (const Rect& part : {frame, waiting}) {
            for (double y = part.y; y <= part.bottom(); y += 4) {
                for (double x = part.x; x <= part.right(); x += 4) {
                    const Point local = Point{x, y} - balance.pivot();
                    visit(Point{pivot.x + local.x * c - local.y * s, pivot.y + local.x * s + local.y * c});
                }
            }
        }
    }
}

/// How many of those points, with no room round them, `scenery` shows any ink on.
int inkUnderTheSwingingBeam(const Balance& balance, double furthest, const Image& scenery) {
    int inked = 0;
    underTheSwingingBeam(balance, furthest, 0, [&](Point at) { inked += alphaOnStage(scenery, at) > 0.05; });
    return inked;
}

/// The colour of each weight's ball, read off its rim, lightest first, but for a green one: a park is leaves
/// and grass of that green, and none of them is round with a white face.
std::vector<std::pair<int, Color>> ballColoursButGreen() {
    std::vector<std::pair<int, Color>> colours;
    int weight = 0;
    for (const Texture& ball : textures("ball_")) {
        ++weight;
        const Size size = ball.size();
        const Color rim = shadeAt(ball, {size.width * 0.87, size.height / 2}).color;
        const double hue = hueOf({static_cast<int>(rim >> 16 & 0xFF), static_cast<int>(rim >> 8 & 0xFF),
                                  static_cast<int>(rim & 0xFF)});
        if (hue < 90 || hue > 160) colours.emplace_back(weight, rim);
    }
    return colours;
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

// A ball is a round of one of five bright colours: the park holds none of them but the green of its leaves
// where the beam swings, nor a ball's width round it, so that no flower or fruit of the lawn can be taken for
// a ball that fell or waits.
TEST(VuzeVadovazTutorial, TheParkShowsNoBallsColourNearTheBeam) {
    inEachTutorialScene<Game>(
        "VuzeVadovaz", {1},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int /*scene*/, double height) {
            const Image* park =
                sceneryNamed(driver, tutorial, height < TALL_HEIGHT ? "tutorial_park" : "tutorial_park_tall");
            ASSERT_NE(park, nullptr);
            const std::vector<std::pair<int, Color>> balls = ballColoursButGreen();
            ASSERT_EQ(balls.size(), static_cast<std::size_t>(BALL_TYPES - 1));
            std::vector<int> alike(balls.size());
            std::vector<Point> first(balls.size());
            underTheSwingingBeam(demo.balance(), furthestTilt(demo), Balance::TILE_SIZE, [&](Point at) {
                const Shade shade = shadeOf(pixelOnStage(*park, at));
                if (shade.alpha < 0.9) return;
                for (std::size_t i = 0; i < balls.size(); ++i) {
                    if (colourDistance(shade.color, balls[i].second) >= SAME_COLOUR) continue;
                    if (alike[i]++ == 0) first[i] = at;
                }
            });
            for (std::size_t i = 0; i < balls.size(); ++i) {
                EXPECT_EQ(alike[i], 0) << "the colour of the ball of weight " << balls[i].first
                                       << ", first at " << first[i].x << ", " << first[i].y;
            }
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
