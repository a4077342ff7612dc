#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/spacetraveler/Game.h"
#include "engine/ui/Button.h"

namespace velko::spacetraveler {
namespace {

const Image* skyOf(Driver& driver, const BaseInstruction& tutorial, double height) {
    return sceneryNamed(driver, tutorial, height < 960 ? "tutorial_sky" : "tutorial_sky_tall");
}

Rect demoBox(const Game& demo, double height) {
    return {demo.position(), Size{stageRect().width, height} * demo.scaleX()};
}

// The far stars and the satellite of the tutorial's sky lie on its paper behind the demo and take no touch.
// They keep to the margins round the demo's box, where its planets, comets and ship lie and fly, and off the
// arrow, the play button and the quit icon. The far stars are faint, so that the paper shows through them;
// only the satellite, below the demo's box, is drawn solid.
TEST(SpaceTravelerTutorial, ItsSkyKeepsToTheMarginsAndIsFaintButBelowTheDemo) {
    constexpr double ROOM = 6;
    constexpr double FAINT = 0.5;
    inEachTutorialScene<Game>(
        "SpaceTraveler", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* sky = skyOf(driver, tutorial, height);
            ASSERT_NE(sky, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            const Rect box = demoBox(demo, height);
            bare.push_back({"the demo's box", box});
            expectBare(*sky, bare, ROOM);
            double strongest = 0;
            for (double y = sky->stageBounds().y; y < box.bottom(); y += 2) {
                for (double x = 0; x < stageRect().width; x += 2) {
                    strongest = std::max(strongest, sky->texture().alphaAt(sky->fromStage(Point{x, y})));
                }
            }
            EXPECT_LT(strongest, FAINT);
            const Image* const scenery[] = {sky};
            EXPECT_GT(solidOver(scenery, Rect::between({0, box.bottom()}, {stageRect().width, height})), 0)
                << "no satellite below the demo";
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;

/// The colours of the meteors that the ship must not touch, read off their own pictures: the lit side, the
/// middle and the shaded side of each.
std::vector<Color> meteorColours() {
    std::vector<Color> colours;
    for (const char* name : {"comet_0", "comet_1", "comet_2", "comet_3"}) {
        const Texture picture = texture(name);
        for (const double at : {0.35, 0.5, 0.65}) {
            const Shade shade = shadeAt(picture, Point{picture.width(), picture.height()} * at);
            EXPECT_GT(shade.alpha, 0.9) << name;
            colours.push_back(shade.color);
        }
    }
    return colours;
}

/// How far to each side a patch of colour reaches, in units, to be seen as a thing and not the seam where two
/// others meet.
constexpr double BLOB = 2;

/// The points of `picture`, one every 2 units, where a solid patch lies in one of `colours`: the point and a
/// blob's reach to each side are all nearer to that colour than the eye tells apart.
std::vector<int> patchesNear(const Texture& picture, const std::vector<Color>& colours) {
    std::vector<int> alike(colours.size());
    const std::array<Point, 5> patch{Point{}, Point{-BLOB, 0}, Point{BLOB, 0}, Point{0, -BLOB},
                                     Point{0, BLOB}};
    for (double y = 1; y < picture.height(); y += 2) {
        for (double x = 1; x < picture.width(); x += 2) {
            for (std::size_t i = 0; i < colours.size(); ++i) {
                alike[i] += std::ranges::all_of(patch, [&](Point step) {
                    const Shade shade = shadeAt(picture, Point{x, y} + step);
                    return shade.alpha >= 0.9 && colourDistance(shade.color, colours[i]) < SAME_COLOUR;
                });
            }
        }
    }
    return alike;
}

// The child times the ship past the meteors: nothing of the tutorial's sky is in a meteor's colour.
TEST(SpaceTravelerTutorial, ItsSkyIsInNoColourOfAMeteor) {
    inTutorialAtEachHeight("SpaceTraveler", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double height) {
                               const Image* sky = skyOf(driver, tutorial, height);
                               ASSERT_NE(sky, nullptr);
                               const std::vector<Color> meteors = meteorColours();
                               const std::vector<int> alike = patchesNear(sky->texture(), meteors);
                               for (std::size_t i = 0; i < meteors.size(); ++i)
                                   EXPECT_EQ(alike[i], 0) << std::hex << meteors[i];
                           });
}

// Wherever the demo's ship flies, lands, moves on with the view or bounces off a meteor and out of sight,
// from the upper start and from the lower, it never passes over the satellite, nor over anything of the sky
// drawn at half strength or more.
TEST(SpaceTravelerTutorial, TheShipNeverFliesOverItsSky) {
    inTutorialAtEachHeight(
        "SpaceTraveler", 2, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* sky = skyOf(driver, tutorial, height);
            ASSERT_NE(sky, nullptr);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            // Into a meteor from the upper start, past them, then into one and past them from the lower
            // start.
            for (const bool hit : {true, false, true, false}) {
                SCOPED_TRACE(hit ? "into a meteor" : "past the meteors");
                driver.waitUntil(
                    [&demo] { return demo.takesTouches() && demo.status() == Game::Status::stationary; });
                driver.waitUntil(
                    [&] { return hit ? Player::flightHits(demo, 2) : Player::flightIsClear(demo, 2); }, 60s);
                driver.tap(demo.toStage({Game::TARGET_X, height - 40.0}));
                bool flown = false;
                for (int frame = 0; frame < 150 && !(flown && demo.takesTouches()); ++frame) {
                    driver.wait(Seconds{1.0 / 30});
                    flown = flown || demo.status() != Game::Status::stationary;
                    const Rect ship = demo.spaceship().stageBounds();
                    const Image* const scenery[] = {sky};
                    EXPECT_EQ(solidOver(scenery, ship), 0) << "the ship at " << ship.x << ", " << ship.y;
                }
                EXPECT_TRUE(flown);
            }
        });
}

}  // namespace
}  // namespace velko::spacetraveler
