#include <algorithm>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TintedPaper.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/pincracker/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"

namespace velko::pincracker {
namespace {

/// The vault that the tutorial's demo stands before, at the screen's height.
const Image* tutorialVault(Driver& driver, const BaseInstruction& tutorial, double height) {
    return pictureIn(driver, tutorial, height < 960 ? "vault_tutorial_short" : "vault_tutorial");
}

// The vault behind the tutorial's safe and pad is a wall, a shelf, a duct and lamps: none of it, wherever it
// is drawn solid, has the green, yellow or red of the bars that judge the child's digits, so that nothing on
// the screen but the bars speaks in their colours.
TEST(PinCrackerTutorial, TheVaultShowsNoneOfTheColoursOfTheBars) {
    /// How far one channel must stand above the others for a colour to read as a bar's.
    constexpr int STRONGER = 50;
    inTutorialAtEachHeight("PinCracker", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double height) {
                               const Image* vault = tutorialVault(driver, tutorial, height);
                               ASSERT_NE(vault, nullptr);
                               EXPECT_FALSE(vault->takesTouches());
                               const Texture& picture = vault->texture();
                               int barColoured = 0;
                               forEachSolidPixel(picture, 128, [&barColoured](const std::array<int, 3>& rgb) {
                                   const auto [red, green, blue] = rgb;
                                   const bool isRed = red > std::max(green, blue) + 2 * STRONGER;
                                   const bool isGreen = green > std::max(red, blue) + STRONGER;
                                   const bool isYellow = std::min(red, green) > blue + 2 * STRONGER;
                                   barColoured += isRed || isGreen || isYellow;
                               });
                               EXPECT_EQ(barColoured, 0);
                           });
}

// The tutorial's paper is printed with the vault's wall of drawers, under the game's one dark red: the print
// is grey through and through, light and shade alone, so that the tint shows none of the bars' green or
// yellow anywhere behind the safe, the display or the pad.
TEST(PinCrackerTutorial, ThePapersDrawersAreGreySoTheTintAddsNoColourOfTheBars) {
    expectTheTutorialsPaperGrey("PinCracker", 0x730B11, 6);
}

// The vault stands behind the display and the pad, the judged digits and their bars, and draws nothing
// solid where they are, in the first scene or in the last: its duct from the safe stops short of them.
TEST(PinCrackerTutorial, TheVaultLeavesTheDisplayAndPadClear) {
    inEachTutorialScene("PinCracker", {1, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
                            const Image* vault = tutorialVault(driver, tutorial, height);
                            ASSERT_NE(vault, nullptr);
                            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                            for (const auto& [what, piece] : std::vector<std::pair<const char*, const Node*>>{
                                     {"the display", &demo.display()}, {"the pad", &demo.keyPad()}}) {
                                const Rect box = piece->stageBounds();
                                int solid = 0;
                                for (double y = box.y + 2; y < box.bottom(); y += 4) {
                                    for (double x = box.x + 2; x < box.right(); x += 4) {
                                        solid += alphaOnStage(*vault, {x, y}) > 0.5;
                                    }
                                }
                                EXPECT_EQ(solid, 0) << what << " in scene " << scene << " at " << height;
                            }
                        });
}

}  // namespace
}  // namespace velko::pincracker
