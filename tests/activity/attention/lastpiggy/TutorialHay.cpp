#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/lastpiggy/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::lastpiggy {
namespace {

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;
/// How far round the pen the hay of ours lies: the straw at its foot and the haystacks beside it.
constexpr double ROUND_THE_PEN = 100;

// The hay of ours round the pen's foot is a tan straw: the child looks for the tiles that light up where a
// piggy may jump, and nothing beside the pen, neither the hay, nor the poplar, nor the sheep's fence in the
// sky above it on a tall screen, takes their yellow or the amber of their hoof prints.
TEST(LastPiggyTutorial, TheHayRoundThePenIsNotInTheColoursOfTheLitTiles) {
    const std::array<Color, 2> lit{0xFFE45C, 0xF0A92B};
    inTutorialAtEachHeight(
        "LastPiggy", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Image* farm =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_farm_short" : "tutorial_farm");
            ASSERT_NE(farm, nullptr);
            const Image* sky =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_sky_short" : "tutorial_sky_tall");
            ASSERT_NE(sky, nullptr);
            const std::vector<const Image*> pictures{farm, sky};
            const Rect round = demo.playground().stageBounds().inflated(ROUND_THE_PEN);
            std::array<int, 2> alike{};
            int hay = 0;
            for (const Image* picture : pictures) {
                for (double y = round.y; y < round.bottom(); y += 2) {
                    for (double x = round.x; x < round.right(); x += 2) {
                        const Rgba pixel = pixelOnStage(*picture, {x, y});
                        if (pixel.alpha < 230) continue;
                        const Shade shade = shadeOf(pixel);
                        if (picture == farm) hay += colourDistance(shade.color, 0xE2C690) < SAME_COLOUR;
                        for (std::size_t i = 0; i < lit.size(); ++i)
                            alike[i] += colourDistance(shade.color, lit[i]) < SAME_COLOUR;
                    }
                }
            }
            EXPECT_GT(hay, 0) << "no straw round the pen";
            for (std::size_t i = 0; i < lit.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << lit[i];
        });
}

}  // namespace
}  // namespace velko::lastpiggy
