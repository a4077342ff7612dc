#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::galaxypals {
namespace {

/// The width of the frame of ours round the demo's window.
constexpr double FRAME = 10;
/// How far a solid patch of the night reaches aslant from a point: a world, a moon or a comet's head, not a
/// star, whose points lie along its axes, nor the faint glow behind them.
constexpr double PATCH = 9;

/// The points of `box`, every 4 units, where `night` lies solid over a patch reaching `PATCH` aslant each
/// way.
int solidPatchesOver(const Image& night, const Rect& box) {
    constexpr double SOLID = 0.9;
    int patches = 0;
    for (double y = box.y; y < box.bottom(); y += 4) {
        for (double x = box.x; x < box.right(); x += 4) {
            bool solid = true;
            for (const Point at : {Point{x, y}, Point{x - PATCH, y - PATCH}, Point{x + PATCH, y - PATCH},
                                   Point{x - PATCH, y + PATCH}, Point{x + PATCH, y + PATCH}})
                solid = solid && alphaOnStage(night, at) >= SOLID;
            patches += solid;
        }
    }
    return patches;
}

// The worlds, moons and comets round the tutorial's window lie in its margins: clear of the window and its
// frame, where the ships sink, the rods fly and the cannon, fuel cell and ground stand, and of the arrow, the
// play button and the quit icon, in every scene. Only the stars and the faint glow of the night lie behind
// the window.
TEST(GalaxyPalsTutorial, ItsWorldsKeepToTheMarginsRoundTheWindow) {
    inEachTutorialScene(
        "GalaxyPals", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Image* night =
                sceneryNamed(driver, tutorial, height < TALL_HEIGHT ? "starfield" : "starfield_tall");
            ASSERT_NE(night, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            const Node& demo = tutorial.demo();
            const Rect window = Rect::between(demo.toStage({}), demo.toStage({1280, height}));
            bare.push_back({"the window and its frame", window.inflated(FRAME)});
            for (const auto& [what, box] : bare) {
                EXPECT_EQ(solidPatchesOver(*night, box), 0)
                    << what << " at " << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
            }
            EXPECT_GT(solidPatchesOver(*night, stageRect()), 0) << "no world in the margins";
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;

// The child tells the ships by their numbers; nothing round the window takes the colour of a ship, of the
// pals in them, of the cannon or of the fuel cell, so that no world or moon looks like one more of them.
TEST(GalaxyPalsTutorial, ItsNightHoldsNoneOfTheColoursOfTheShipsAndTheirPals) {
    constexpr std::array<Color, 15> PIECES{0xF9C506, 0xF5821F, 0xEA5329, 0xC6401C, 0x832E15,
                                           0xD9E254, 0xC3D82D, 0xA1B426, 0x89941D, 0x595000,
                                           0x63DC8F, 0xFF9CCB, 0xB08CFF, 0x38C9D6, 0xFFE53B};
    inTutorialAtEachHeight(
        "GalaxyPals", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* night =
                sceneryNamed(driver, tutorial, height < TALL_HEIGHT ? "starfield" : "starfield_tall");
            ASSERT_NE(night, nullptr);
            const std::vector<int> alike = pointsNear(night->texture(), PIECES, SAME_COLOUR);
            for (std::size_t i = 0; i < PIECES.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << PIECES[i];
        });
}

}  // namespace
}  // namespace velko::galaxypals
