#include <string>
#include <utility>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/imagination/zazovazevoda/FlipCard.h"
#include "activity/imagination/zazovazevoda/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/ui/Button.h"

namespace velko::zazovazevoda {
namespace {

// The studio's things of ours stand in the margins of the tutorial's wooden paper, behind the lesson, and
// take no touch. In every scene they leave bare the picture to copy on its board, the palette's tray and its
// paints, both pages of the sheet and its check button, and the places of the Next arrow and the Play button.
TEST(ZazovazevodaTutorial, ItsStudioLeavesTheLessonAndTheButtonsBare) {
    inEachTutorialScene<Game>(
        "Zazovazevoda", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* studio = nullptr;
            std::vector<std::pair<std::string, Rect>> places{
                {"the sheet's page to paint", demo.flipCard().stageBounds()},
                {"the sheet's page that takes the print", demo.twinCard().stageBounds()},
                {"the check button", demo.checkButton().stageBounds()},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
            };
            for (const Image* image : driver.findAll<Image>()) {
                if (!tutorial.contains(*image)) continue;
                if (image->texture() ==
                    texture(height < TALL_HEIGHT ? "tutorial_studio" : "tutorial_studio_tall"))
                    studio = image;
                if (image->texture() == texture("target_board") ||
                    image->texture() == texture("palette_tray"))
                    places.emplace_back("the board and the tray", image->stageBounds());
            }
            for (const auto& paint : demo.paletteButtons())
                places.emplace_back("a paint", paint->stageBounds());
            ASSERT_NE(studio, nullptr);
            EXPECT_FALSE(studio->takesTouches());
            EXPECT_LT(layerIn(tutorial, *studio), layerIn(tutorial, tutorial.gameContainer()));
            for (const auto& [what, box] : places) EXPECT_EQ(inkOver(*studio, box.inflated(8)), 0) << what;
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_PAINT = 20;

/// The paints that the palette offers, each as it lies in its dab, away from the light that its wet middle
/// catches.
std::vector<Color> paintsOfThePalette() {
    std::vector<Color> paints;
    for (const Texture& dab : textures("watercolor_")) {
        for (const Point at : {Point{56, 56}, Point{60, 48}, Point{48, 60}}) {
            const Color paint = shadeAt(dab, at).color;
            if (paint != 0xFFFFFF) paints.push_back(paint);
        }
    }
    return paints;
}

/// Expects that none of the game's table things that the screen shows holds a paint of the palette.
void expectNoPaintOnTheTable(Driver& driver) {
    const std::vector<Color> paints = paintsOfThePalette();
    ASSERT_FALSE(paints.empty());
    int shown = 0;
    for (const Image* image : driver.findAll<Image>()) {
        for (const std::string name : {"desk_low", "desk_high", "tutorial_studio", "tutorial_studio_tall"}) {
            if (!image->showing() || image->texture() != texture(name)) continue;
            ++shown;
            const std::vector<int> alike = pointsNear(image->texture(), paints, SAME_PAINT);
            for (std::size_t i = 0; i < paints.size(); ++i)
                EXPECT_EQ(alike[i], 0) << name << " holds the paint " << std::hex << paints[i];
        }
    }
    EXPECT_GT(shown, 0);
}

// The child picks a paint from the palette and lays it on the sheet: nothing else on the table, in the
// tutorial or in the play, is in one of its paints, so that no tube, pot or crayon can be taken for a paint
// to pick.
TEST(ZazovazevodaTutorial, NothingOnItsTableIsInAPaintOfThePalette) {
    inTutorialAtEachHeight("Zazovazevoda", 1, [](Driver& driver, const BaseInstruction&, double) {
        expectNoPaintOnTheTable(driver);
    });
    inPlayAtEachHeight<Game>("Zazovazevoda",
                             [](Driver& driver, const Game&, double) { expectNoPaintOnTheTable(driver); });
}

}  // namespace
}  // namespace velko::zazovazevoda
