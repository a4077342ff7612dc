#include <algorithm>
#include <array>
#include <cmath>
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

/// Every built planet of the demo, wherever it lies in its tree.
void planetsIn(const Node& node, std::vector<const Planet*>& planets) {
    if (const auto* planet = dynamic_cast<const Planet*>(&node);
        planet != nullptr && !planet->comets().empty())
        planets.push_back(planet);
    for (const auto& child : node.children()) planetsIn(*child, planets);
}

/// Where the rings of `planet` sweep as they turn: the square round its centre that its furthest comet
/// reaches, run on to the right edge, whence the planets come in as the view moves on.
Rect ringsOf(const Planet& planet) {
    const Point centre = planet.toStage();
    double reach = 0;
    for (const auto& comet : planet.comets()) {
        if (!comet->visible()) continue;
        const Rect box = comet->stageBounds();
        const Point middle{box.x + box.width / 2, box.y + box.height / 2};
        reach = std::max(reach, std::hypot(middle.x - centre.x, middle.y - centre.y) +
                                    std::hypot(box.width, box.height) / 2);
    }
    return Rect::between({centre.x - reach, centre.y - reach}, {stageRect().width, centre.y + reach});
}

// The far stars, the satellite, the astronaut and the flying saucer of the tutorial's sky lie on its paper
// behind the demo and take no touch. They keep off the demo's box, where its planets, comets and ship lie and
// fly, off the rings of every planet of the demo, which reach past the box on the right as the planets come
// in, and off the arrow, the play button and the quit icon. The satellite lies below the demo's box.
TEST(SpaceTravelerTutorial, ItsSkyKeepsToTheMarginsOffTheRingsAndTheControls) {
    constexpr double ROOM = 6;
    inEachTutorialScene<Game>(
        "SpaceTraveler", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* sky = skyOf(driver, tutorial, height);
            ASSERT_NE(sky, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            const Rect box = demoBox(demo, height);
            bare.push_back({"the demo's box", box});
            std::vector<const Planet*> planets;
            planetsIn(demo, planets);
            EXPECT_GE(planets.size(), 2U);
            for (const Planet* planet : planets) bare.push_back({"a planet's rings", ringsOf(*planet)});
            expectBare(*sky, bare, ROOM);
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
