#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Pixels.h"

namespace velko::findme {
namespace {

/// The cloth of the first lesson, with its picnic, at a screen's height.
const char* lawnAt(double height) {
    return height < TALL_HEIGHT ? "tutorial_lawn_short" : "tutorial_lawn";
}

// The tutorial's crowd walks the field of play at its own size, from the screen's corner.
TEST(FindMeTutorial, ItsDemoStandsAtItsOwnSizeOverTheScreen) {
    expectTheDemoPlaced("FindMe", 1, [](double) { return Point{}; });
}

/// The solid pixels of `picture` in the colours of an ant or of the hero's tie: the red of the tie, the rust
/// and browns of an ant's head, body and legs, and the orange of its shine. Faint edges and shadows are left
/// out; so is a yellow or olive, which no ant has.
int antColoured(const Texture& picture) {
    int coloured = 0;
    forEachSolidPixel(picture, 160, [&coloured](const std::array<int, 3>& rgb) {
        const auto [low, high] = std::ranges::minmax(rgb);
        if (high < 70 || high - low < 0.4 * high || rgb[0] != high) return;
        // The hue, in degrees either side of red: the tie lies within 5, every brown of an ant within 20.
        const double hue = 60.0 * (rgb[1] - rgb[2]) / (high - low);
        coloured += hue > -15 && hue < 24;
    });
    return coloured;
}

// The lawn of the first lesson and the blanket of play, with the picnic on them, lie under the crowd
// wherever it walks and pauses, so nothing on them has the colours of an ant or of the tie: the picnic is
// green, yellow, purple, blue and white, on a blue and white cloth.
TEST(FindMeTutorial, TheLawnAndTheBlanketHoldNoColourOfAnAntOrTheTie) {
    inTutorialAtEachHeight("FindMe", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const Image* lawn = sceneryNamed(driver, tutorial, lawnAt(height));
        ASSERT_NE(lawn, nullptr);
        EXPECT_LT(antColoured(lawn->texture()), 40) << "the tutorial's lawn";
        EXPECT_LT(antColoured(texture("bg")), 40) << "the blanket of play";
        // The paper is the cloth of play in checks of grey, which the green tint
        // keeps green.
        EXPECT_LT(antColoured(texture("paper")), 40) << "the tutorial's cloth";
        // Against the ants themselves, which the test must see.
        const std::vector<Texture> ant = textures("nobody_idle");
        ASSERT_FALSE(ant.empty());
        EXPECT_GT(antColoured(ant.front()), 500);
    });
}

/// The points of `box`, every 4 units, where `picture` is all but opaque: where a picnic thing or a daisy
/// lies. The lawn's dapple of light, its grass and its clover are fainter, even where all three overlap.
int solidOver(const Image& picture, const Rect& box) {
    int solid = 0;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4)
            solid += alphaOnStage(picture, Point{x, y}) > 0.85;
    }
    return solid;
}

// The picnic at the lawn's edges leaves the tutorial's controls and its band of messages bare in both
// scenes: above all the Next arrow's place at the middle of the right edge, from the scene's start, before
// the hero is found and the arrow shows. The lawn's own dapple of light and its faint grass lie everywhere,
// and are let be.
TEST(FindMeTutorial, ThePicnicLeavesTheControlsAndTheBandBare) {
    inEachTutorialScene(
        "FindMe", {1, 2}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Image* lawn = sceneryNamed(driver, tutorial, lawnAt(height));
            ASSERT_NE(lawn, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            if (const auto band = messageBand(driver, tutorial)) {
                // Not a leaf's tip or a plate's rim may seem to run under it: a finer look, a little way
                // below it.
                constexpr double BELOW_THE_BAND = 6;
                int under = 0;
                for (double y = band->y + 1; y < band->bottom() + BELOW_THE_BAND; y += 2) {
                    for (double x = band->x + 1; x < band->right(); x += 2)
                        under += alphaOnStage(*lawn, {x, y}) > 0.5;
                }
                EXPECT_EQ(under, 0) << "the band of messages";
            }
            for (const auto& [what, box] : bare) {
                EXPECT_EQ(solidOver(*lawn, box), 0) << what << " at " << box.x << ", " << box.y;
            }
        });
}

/// The most of the field that the picnic things' soft edges take up.
constexpr double EDGES = 0.02;

// The sun and shade over the cloth are faint: over the field where the crowd walks, from the band down to the
// hem, the lawn lays its ink at a quarter strength or more only where a picnic thing lies whole or at the
// edge of one, so no shade veils an ant or the checks it stands on.
TEST(FindMeTutorial, TheClothsShadingStaysFaintOverTheField) {
    inTutorialAtEachHeight("FindMe", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const Image* lawn = sceneryNamed(driver, tutorial, lawnAt(height));
        ASSERT_NE(lawn, nullptr);
        const auto band = messageBand(driver, tutorial);
        ASSERT_TRUE(band.has_value());
        /// The hem runs along the foot, below the lowest place an ant's feet come.
        constexpr double HEM = 32;
        int points = 0;
        int veiled = 0;
        for (double y = band->bottom() + 2; y < height - HEM; y += 4) {
            for (double x = 2; x < stageRect().width; x += 4) {
                ++points;
                const double alpha = alphaOnStage(*lawn, {x, y});
                veiled += alpha >= GroundCovers::FAINT && alpha <= 0.85;
            }
        }
        EXPECT_LT(static_cast<double>(veiled) / points, EDGES) << veiled << " of " << points;
    });
}

}  // namespace
}  // namespace velko::findme
