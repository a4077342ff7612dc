#include <algorithm>
#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/reasoning/brokencalculator/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"

namespace velko::brokencalculator {
namespace {

// The night behind the demo keeps its lights, the village's lit windows, the fireflies and the owl's yellow
// beak and feet, off the places where the tutorial's bombs wait: drawn with the bombs hidden, no pixel within
// a bomb's box is yellow or orange, at either height. (The stars' sparkles are a paler cream.)
TEST(BrokenCalculatorNight, NoLightOfTheNightLiesWhereTheTutorialsBombsWait) {
    /// How much redder than blue a yellow or orange light is, at the least.
    constexpr int YELLOWER = 80;
    inTutorialAtEachHeight("BrokenCalculator", 2, [](Driver&, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        ASSERT_EQ(demo.bombs().size(), 10U);
        std::vector<Rect> places;
        for (const auto& bomb : demo.bombs()) {
            places.push_back(bomb->stageBounds());
            bomb->setVisible(false);
        }
        Compositor compositor;
        const DrawList frame = compositor.compose(engine().stage(), {}, engine().stageSize());
        Pixels pixels(static_cast<int>(engine().stageSize().width),
                      static_cast<int>(engine().stageSize().height));
        renderInSoftware(frame, pixels, Blend::over);
        for (const Rect& place : places) {
            int warm = 0;
            for (int y = static_cast<int>(place.y); y < static_cast<int>(place.bottom()); ++y) {
                for (int x = static_cast<int>(place.x); x < static_cast<int>(place.right()); ++x) {
                    const Rgba pixel = pixels.at(x, y);
                    warm += pixel.red > pixel.blue + YELLOWER ? 1 : 0;
                }
            }
            EXPECT_EQ(warm, 0) << "behind the bomb at " << place.x << ", " << place.y;
        }
    });
}

// The room round the window is its curtains, the sill and the panelling under it; its wall is the tutorial's
// own paper, which shows beside the window's frame on either side, above the plant and the cat on the sill,
// under no more than the lamps' faint light, at either height of the screen.
TEST(BrokenCalculatorNight, TheTutorialsPaperShowsBesideTheWindow) {
    inTutorialAtEachHeight(
        "BrokenCalculator", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
            const Image* room = pictureIn(driver, tutorial, "night_room");
            ASSERT_NE(room, nullptr);
            /// How high the plant and the cat on the sill stand beside the window.
            constexpr double ON_THE_SILL = 140;
            const Rect window = tutorial.demo().stageBounds();
            for (double y = window.y; y < window.bottom() - ON_THE_SILL; y += 8) {
                for (const double x : {window.x - 20, window.right() + 20}) {
                    EXPECT_LT(room->texture().alphaAt(room->fromStage({x, y})), 0.5) << x << ", " << y;
                }
            }
        });
}

// What hangs before the curtains, the ivy and the lantern, and the knobs on the panels take no touch, lie
// behind the demo, and leave bare the window and its frame, the Next arrow, the Play button and the quit
// icon, in every scene and at either height.
TEST(BrokenCalculatorNight, WhatHangsBeforeTheCurtainsLeavesTheWindowAndTheControlsBare) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "BrokenCalculator", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const Image* things = sceneryNamed(driver, tutorial, "room_things");
                ASSERT_NE(things, nullptr);
                std::vector<Bare> bare = tutorialControls(tutorial);
                /// The frame's rim round the demo's window.
                constexpr double RIM = 16;
                bare.push_back({"the window and its frame", tutorial.demo().stageBounds().inflated(RIM)});
                expectBare(*things, bare, 8);
            });
    }
}

// The moon in the window and the village's lit windows and street lamp stand behind the demo and take no
// touch (`sceneryNamed` holds both). In every scene, and at either height, they keep off the five lanes that
// the bombs fall down, each a tile wide round its middle, from the window's top to its ground, and off the
// calculator, the Next arrow, the Play button and the quit icon.
TEST(BrokenCalculatorNight, TheMoonAndTheVillagesLightsKeepOffTheBombsLanesTheCalculatorAndTheControls) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "BrokenCalculator", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                const Rect window = demo.stageBounds();
                const Point lanesEnd = demo.toStage({5.5 * Game::TILE_SIZE, 0});
                std::vector<Bare> bare = tutorialControls(tutorial);
                bare.push_back({"the calculator", demo.calculator().stageBounds()});
                bare.push_back(
                    {"the lanes", Rect::between(window.at(TOP_LEFT), {lanesEnd.x, window.bottom()})});
                for (const auto& bomb : demo.bombs()) bare.push_back({"a bomb", bomb->stageBounds()});
                for (const char* name : {"window_moon", "village_lights"}) {
                    SCOPED_TRACE(name);
                    const Image* picture = sceneryNamed(driver, tutorial, name);
                    EXPECT_NE(picture, nullptr);
                    if (picture != nullptr) expectBare(*picture, bare, 8);
                }
            });
    }
}

/// The first scene's own sky over the lanes: two hot-air balloons, moonlit clouds and a flight of birds.
constexpr std::array FIRST_SKY{"night_balloon", "far_balloon", "night_cloud", "night_birds"};

/// Whether `node` and every node it lies in are shown.
bool shown(const Node& node) {
    return node.visible() && (node.parent() == nullptr || shown(*node.parent()));
}

// Before the bombs come, the first scene shows a balloon and birds in the sky of the lanes, behind the demo
// and deaf to touch (`sceneryNamed` holds both). They stay within the lanes' side of the window, off the
// calculator and the controls, and are gone once the second scene deals the bombs into that sky.
TEST(BrokenCalculatorNight, TheFirstScenesBalloonAndBirdsFlyOverTheLanesOnlyBeforeTheBombsCome) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "BrokenCalculator", scene, [scene](Driver& driver, const BaseInstruction& tutorial, double) {
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                const Rect window = demo.stageBounds();
                const Rect lanes = Rect::between(
                    window.at(TOP_LEFT),
                    {demo.toStage({5.5 * Game::TILE_SIZE, 0}).x, demo.toStage({0, demo.groundTop()}).y});
                std::vector<Bare> bare = tutorialControls(tutorial);
                bare.push_back({"the calculator", demo.calculator().stageBounds()});
                for (const char* name : FIRST_SKY) {
                    SCOPED_TRACE(name);
                    const Image* picture = sceneryNamed(driver, tutorial, name);
                    if (scene != 1) {
                        EXPECT_TRUE(picture == nullptr || !shown(*picture));
                        continue;
                    }
                    ASSERT_NE(picture, nullptr);
                    EXPECT_TRUE(shown(*picture));
                    EXPECT_TRUE(demo.bombs().empty());
                    expectBare(*picture, bare, 8);
                    const Rect drawn = picture->stageBounds();
                    EXPECT_TRUE(lanes.contains(drawn.at(TOP_LEFT)) && lanes.contains(drawn.at(BOTTOM_RIGHT)))
                        << drawn.x << ", " << drawn.y << " (" << drawn.width << " x " << drawn.height << ")";
                }
            });
    }
}

/// The near cottages, in three pictures: their walls, roofs and lit windows and doors; and the near country
/// they stand on.
constexpr std::array NEAR_COTTAGES{"near_cottage_walls", "near_cottage_roofs", "near_cottage_lights",
                                   "window_country"};

// The far village over the lanes, with its lit windows and street lamp, its east end on a short screen, and
// the near cottages below it stand behind the demo and take no touch (`sceneryNamed` holds both). The bombs
// fall in front of them, but in every scene, and at either height, they keep off each place where a bomb
// waits, and off the calculator, the Next arrow, the Play button and the quit icon.
TEST(BrokenCalculatorNight, TheVillagesLitWindowsKeepOffTheWaitingBombsTheCalculatorAndTheControls) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight("BrokenCalculator", scene,
                               [](Driver& driver, const BaseInstruction& tutorial, double height) {
                                   const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                                   std::vector<Bare> bare = tutorialControls(tutorial);
                                   bare.push_back({"the calculator", demo.calculator().stageBounds()});
                                   for (const auto& bomb : demo.bombs())
                                       bare.push_back({"a bomb", bomb->stageBounds()});
                                   const Image* windows = sceneryNamed(driver, tutorial, "village_windows");
                                   ASSERT_NE(windows, nullptr);
                                   expectBare(*windows, bare, 4);
                                   const Image* east = sceneryNamed(driver, tutorial, "village_east");
                                   EXPECT_EQ(east != nullptr, height < TALL_HEIGHT);
                                   if (east != nullptr) expectBare(*east, bare, 4);
                                   for (const char* name : NEAR_COTTAGES) {
                                       SCOPED_TRACE(name);
                                       const Image* cottage = sceneryNamed(driver, tutorial, name);
                                       ASSERT_NE(cottage, nullptr);
                                       expectBare(*cottage, bare, 4);
                                   }
                               });
    }
}

// The room's own stars through the window, and its lamps' light, lie where no bomb waits: in the scenes
// that deal the bombs (the second all ten of them), and at either height, none of the room's picture touches
// a bomb's place.
TEST(BrokenCalculatorNight, TheRoomsStarsKeepOffEveryWaitingBomb) {
    for (const int scene : {2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight("BrokenCalculator", scene,
                               [scene](Driver& driver, const BaseInstruction& tutorial, double) {
                                   const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                                   if (scene == 2) {
                                       EXPECT_EQ(demo.bombs().size(), 10U);
                                   }
                                   ASSERT_FALSE(demo.bombs().empty());
                                   std::vector<Bare> bombs;
                                   for (const auto& bomb : demo.bombs())
                                       bombs.push_back({"a bomb", bomb->stageBounds()});
                                   const Image* room = sceneryNamed(driver, tutorial, "night_room");
                                   ASSERT_NE(room, nullptr);
                                   expectBare(*room, bombs, 4);
                               });
    }
}

// The room, its curtains and its sill, leaves the Next arrow's place at the screen's edge bare, in every
// scene and at either height: the right curtain hangs beside the window's frame, and only the lamp's light
// on the wall, under a quarter strength, reaches there.
TEST(BrokenCalculatorNight, TheRoomsCurtainsLeaveTheNextArrowBare) {
    /// How far round the arrow's place the room stays bare.
    constexpr double ROOM = 4;
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "BrokenCalculator", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const Image* room = sceneryNamed(driver, tutorial, "night_room");
                ASSERT_NE(room, nullptr);
                const Rect arrow = tutorialControls(tutorial).front().box.inflated(ROOM);
                int shown = 0;
                for (double y = arrow.y; y < arrow.bottom(); y += 2) {
                    for (double x = arrow.x; x < std::min(arrow.right(), stageRect().width); x += 2)
                        shown += alphaOnStage(*room, {x, y}) >= GroundCovers::FAINT;
                }
                EXPECT_EQ(shown, 0);
            });
    }
}

// The moon's halo lies behind the demo, takes no touch, and stays within the window's sky: none of it over
// the frame, the room, the Next arrow or the band of messages.
TEST(BrokenCalculatorNight, TheMoonsHaloStaysWithinTheWindow) {
    inTutorialAtEachHeight(
        "BrokenCalculator", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
            const Image* glow = sceneryNamed(driver, tutorial, "moon_glow");
            ASSERT_NE(glow, nullptr);
            const Rect window = tutorial.demo().stageBounds();
            const Rect drawn = glow->stageBounds();
            ASSERT_TRUE(glow->clipRect().has_value());
            const Rect clip{glow->toStage(glow->clipRect()->at(TOP_LEFT)), glow->clipRect()->size()};
            EXPECT_GE(clip.x, window.x);
            EXPECT_GE(clip.y, window.y);
            EXPECT_LE(clip.right(), window.right());
            EXPECT_LE(clip.bottom(), window.bottom());
            EXPECT_TRUE(drawn.intersects(clip));
        });
}

/// The colours the child reads in the window: a bomb's shell, cap, fuse, flame and yellow number, and the
/// faces, rims and marks of the keys.
constexpr std::array<Color, 21> PIECES{0x5D6B82, 0x2F3848, 0x161B25, 0x8D6E63, 0x78909C, 0xB0BEC5, 0xFF8F00,
                                       0xFFD54F, 0xFFF8E1, 0xFFFF00, 0xEEF1F4, 0xB9C2CC, 0x34495E, 0xFFB74D,
                                       0xE08A1E, 0x5D3300, 0xEF5350, 0xB71C1C, 0x66BB6A, 0x2E7D32, 0x4A6FA5};

// The far village, its lit windows and street lamps, on either side of the calculator, the near cottages and
// the first scene's balloons are in no colour of a bomb or of a key: their light is neither a flame's yellow
// nor the white of a key, and their frames are not a bomb's dark.
TEST(BrokenCalculatorNight, TheVillagesLightsAreInNoColourOfABombOrAKey) {
    /// Closer than this, the eye takes two colours for one.
    constexpr double SAME_COLOUR = 20;
    inTutorialAtEachHeight(
        "BrokenCalculator", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            std::vector<const char*> names{"village_lights", "village_windows"};
            if (height < TALL_HEIGHT) names.push_back("village_east");
            names.insert(names.end(), NEAR_COTTAGES.begin(), NEAR_COTTAGES.end());
            names.insert(names.end(), FIRST_SKY.begin(), FIRST_SKY.end());
            for (const char* name : names) {
                SCOPED_TRACE(name);
                const Image* lights = sceneryNamed(driver, tutorial, name);
                ASSERT_NE(lights, nullptr);
                const std::vector<int> alike = pointsNear(lights->texture(), PIECES, SAME_COLOUR);
                for (std::size_t i = 0; i < PIECES.size(); ++i)
                    EXPECT_EQ(alike[i], 0) << std::hex << PIECES[i];
            }
        });
}

// Through the window the tutorial's paper is the play's night printed in greys: the country in near-white,
// on far hills and a sky that deepen below and right of where the bombs wait. Each dark bomb meets only the
// pale sky, its clouds and the pale country: no point of the paper behind a bomb is darker than the sky's
// top, at either height.
TEST(BrokenCalculatorNight, ThePapersFarCountryStaysBelowTheWaitingBombs) {
    /// The sky's top is the darkest of it, 0xD4; the country is drawn darker still.
    constexpr int SKY = 0xCC;
    inTutorialAtEachHeight(
        "BrokenCalculator", 2, [](Driver& driver, const BaseInstruction& tutorial, double) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            ASSERT_EQ(demo.bombs().size(), 10U);
            const Image* paper = pictureIn(driver, tutorial, "paper");
            ASSERT_NE(paper, nullptr);
            for (const auto& bomb : demo.bombs()) {
                const Rect place = bomb->stageBounds();
                int dark = 0;
                for (double y = place.y + 1; y < place.bottom(); y += 2) {
                    for (double x = place.x + 1; x < place.right(); x += 2) {
                        const Rgba pixel = pixelOnStage(*paper, {x, y});
                        dark += std::max({pixel.red, pixel.green, pixel.blue}) < SKY ? 1 : 0;
                    }
                }
                EXPECT_EQ(dark, 0) << "behind the bomb at " << place.x << ", " << place.y;
            }
        });
}

}  // namespace
}  // namespace velko::brokencalculator
