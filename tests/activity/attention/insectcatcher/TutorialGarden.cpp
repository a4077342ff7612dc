#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/insectcatcher/Cage.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::insectcatcher {
namespace {

// The garden of ours stands on the foot of the tutorial's teal paper, behind the demo, where the insects and
// the bird fly over it; in every scene it leaves the sample's plate and the three cages bare.
TEST(InsectCatcherTutorial, ItsGardenLiesBehindTheDemoAndClearOfThePlateAndTheCages) {
    inEachTutorialScene("InsectCatcher", {1, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int, double) {
                            const Node& demo = tutorial.demo();
                            const Image* garden = sceneryNamed(driver, tutorial, "tutorial_garden");
                            ASSERT_NE(garden, nullptr);
                            std::vector<Bare> pieces;
                            for (const Image* image : driver.findAll<Image>()) {
                                if (demo.contains(*image) && image->texture() == texture("board"))
                                    pieces.push_back({"the sample's plate", image->stageBounds()});
                            }
                            for (const Cage* cage : driver.findAll<Cage>()) {
                                if (demo.contains(*cage)) pieces.push_back({"a cage", cage->stageBounds()});
                            }
                            ASSERT_EQ(pieces.size(), 4U);
                            expectBare(*garden, pieces);
                        });
}

// The hollyhocks of ours rise at both sides of the sky, behind the demo, where the insects fly over them as
// over the garden; in every scene they leave bare the sample's plate, the three cages and the tutorial's
// controls: the arrow that leads on, the play button and the quit icon.
TEST(InsectCatcherTutorial, ItsHollyhocksLieClearOfThePlateTheCagesAndTheControls) {
    inEachTutorialScene(
        "InsectCatcher", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Node& demo = tutorial.demo();
            const Image* hollyhocks =
                sceneryNamed(driver, tutorial, height > 720 ? "tutorial_margins_tall" : "tutorial_margins");
            ASSERT_NE(hollyhocks, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            int pieces = 0;
            for (const Image* image : driver.findAll<Image>()) {
                if (!demo.contains(*image) || image->texture() != texture("board")) continue;
                bare.push_back({"the sample's plate", image->stageBounds()});
                ++pieces;
            }
            for (const Cage* cage : driver.findAll<Cage>()) {
                if (!demo.contains(*cage)) continue;
                bare.push_back({"a cage", cage->stageBounds()});
                ++pieces;
            }
            EXPECT_EQ(pieces, 4);
            expectBare(*hollyhocks, bare);
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 15;

// The child looks for the insects by their colours: the garden of ours at the tutorial's foot and the
// hollyhocks rising from it hold none of the colours that mark an insect's body or wings, so that nothing in
// it can be taken for one. Its greens are the grass of the play's own garden, on which the white rim sets
// every insect off.
TEST(InsectCatcherTutorial, ItsGardenHoldsNoneOfTheInsectsColours) {
    struct Mark {
        const char* insect;
        Color color;
    };
    constexpr std::array marks{
        Mark{"ladybird", 0xF0403A},    Mark{"ladybird", 0xC22A30},    Mark{"bee", 0xFFCF26},
        Mark{"butterfly", 0x1F5FD0},   Mark{"butterfly", 0x4FB0FF},   Mark{"dragonfly", 0x14BDB4},
        Mark{"stag beetle", 0x8A4FE0}, Mark{"stag beetle", 0x6C3BC4}, Mark{"moth", 0xF2559F},
        Mark{"moth", 0xFFC2DE},        Mark{"firefly", 0xF7FF5C},     Mark{"ant", 0xF5801F},
    };
    inTutorialAtEachHeight(
        "InsectCatcher", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            std::vector<Color> colours;
            for (const Mark& mark : marks) colours.push_back(mark.color);
            for (const char* name :
                 {"tutorial_garden", height > 720 ? "tutorial_margins_tall" : "tutorial_margins"}) {
                const Image* picture = sceneryNamed(driver, tutorial, name);
                ASSERT_NE(picture, nullptr) << name;
                const std::vector<int> alike = pointsNear(picture->texture(), colours, SAME_COLOUR);
                for (std::size_t i = 0; i < marks.size(); ++i)
                    EXPECT_EQ(alike[i], 0) << name << ": " << marks[i].insect;
            }
        });
}

// The sky's paper is printed in greys, which the tint keeps in its teal, and the wood of treetops that rises
// behind the garden in yellow-greens, which it turns green. The wood stops short of the arrow that leads on,
// so that the arrow stands on the plain sky at both heights.
TEST(InsectCatcherTutorial, ItsWoodStopsShortOfTheArrow) {
    inTutorialAtEachHeight("InsectCatcher", 1, [](Driver&, const BaseInstruction& tutorial, double) {
        const Texture paper = texture("paper");
        const Rect arrow = tutorial.nextArrow().stageBounds();
        int green = 0;
        for (double y = arrow.y + 1; y < arrow.bottom(); y += 2) {
            for (double x = arrow.x + 1; x < arrow.right(); x += 2) {
                const Color colour = shadeAt(paper, {x, y}).color;
                green += ((colour >> 16) & 0xFF) - (colour & 0xFF) > 24;
            }
        }
        EXPECT_EQ(green, 0) << "points of the wood under the arrow at " << arrow.x << ", " << arrow.y;
    });
}

}  // namespace
}  // namespace velko::insectcatcher
