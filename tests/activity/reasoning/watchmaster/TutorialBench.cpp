#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/watchmaster/Game.h"

namespace velko::watchmaster {
namespace {

/// The tutorial's bench at this height, once the demo's clock is built.
const Image* benchOnceBuilt(Driver& driver, const BaseInstruction& tutorial, const Game& demo,
                            double height) {
    driver.waitUntil([&demo] { return demo.isBuilt(); });
    return sceneryNamed(driver, tutorial, height < 960 ? "tutorial_workshop" : "tutorial_workshop_tall");
}

/// The trays of examples that the demo shows, each across the right half of the screen.
std::vector<Bare> traysOf(const Game& demo) {
    constexpr double TRAY = 14;  // how far a tray reaches round its examples
    const double half = stageRect().width / 2;
    std::vector<Bare> trays;
    for (int color = 0; color < NO_COLORS; ++color) {
        for (int symbol = 0; symbol < std::ssize(demo.symbolNames()); ++symbol) {
            const Image* example = demo.example({.symbol = symbol, .color = color});
            if (example == nullptr || !example->showing()) continue;
            const Rect shown = example->stageBounds();
            trays.push_back({"the tray of colour " + std::to_string(color),
                             {half, shown.y - TRAY, half, shown.height + 2 * TRAY}});
        }
    }
    return trays;
}

// The watchmaker's tools lie along the foot of the tutorial's yellow wood, behind the demo, and take no
// touch. In every scene they lay no ink on the clock's own pictures (its dial, its symbols and its hands), on
// the trays of examples of either level, on the Submit button, nor on the arrow, the play button or the quit
// icon.
TEST(WatchMasterTutorial, TheToolsKeepClearOfTheClockTheExamplesAndTheButtons) {
    constexpr double ROOM = 6;
    inEachTutorialScene<Game>(
        "WatchMaster", {1, 2, 3, 4},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* bench = benchOnceBuilt(driver, tutorial, demo, height);
            ASSERT_NE(bench, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the Submit button", demo.submitButton().stageBounds()});

            std::ranges::move(traysOf(demo), std::back_inserter(bare));
            expectBare(*bench, bare, ROOM);
            std::vector<const Image*> drawn;
            for (const Image* image : driver.findAll<Image>()) {
                if (demo.clock().contains(*image) && image->showing()) drawn.push_back(image);
            }
            ASSERT_FALSE(drawn.empty());
            const Rect box = demo.clock().stageBounds();
            const int inked = inkOverDrawings(*bench, drawn, box);
            EXPECT_EQ(inked, 0) << "the clock at " << box.x << ", " << box.y << ", " << box.width << " x "
                                << box.height;
        });
}

// A new clock slides straight down from above the screen to its place, and the clock it replaces slides on
// down and away below it: at the start of the first and the third scene, and after every wrong answer. Above
// and below its place the clock only passes by in front of the workshop and never stops, so the wall clocks
// may hang above it and the foot of the bench may run under it: it hides nothing the child needs as it
// passes. No tool lies where the dial rests, nor within a little room of it.
TEST(WatchMasterTutorial, TheToolsKeepOffThePlaceWhereTheClockRests) {
    constexpr double ROOM = 6;
    inEachTutorialScene<Game>(
        "WatchMaster", {1, 2, 3, 4},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* bench = benchOnceBuilt(driver, tutorial, demo, height);
            ASSERT_NE(bench, nullptr);
            const Rect rest = demo.clock().stageBounds().inflated(ROOM);
            EXPECT_EQ(inkOver(*bench, rest), 0)
                << "the dial's place from x " << rest.x << " to " << rest.right() << ", y " << rest.y
                << " to " << rest.bottom();
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 15;

// The child tells the symbols apart by their colour as well as their shape from the second level on: the
// workshop's tools, shelves and clocks hold neither of the colours that the examples bear, so that nothing on
// the wall can be taken for a symbol of the pattern.
TEST(WatchMasterTutorial, TheWorkshopHoldsNoneOfTheSymbolsColours) {
    inTutorialAtEachHeight(
        "WatchMaster", 3, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Image* bench = benchOnceBuilt(driver, tutorial, demo, height);
            ASSERT_NE(bench, nullptr);
            std::vector<Color> colours;
            for (int color = 0; color < NO_COLORS; ++color) {
                const Image* example = demo.example({.symbol = 0, .color = color});
                ASSERT_NE(example, nullptr) << "colour " << color;
                colours.push_back(example->tint());
            }
            const std::vector<int> alike = pointsNear(bench->texture(), colours, SAME_COLOUR);
            for (int color = 0; color < NO_COLORS; ++color)
                EXPECT_EQ(alike[color], 0)
                    << "points near colour " << color << " (" << std::hex << colours[color] << ")";
        });
}

// On a short screen the first scene hangs a row of wall clocks under the symbols' row, behind the demo and
// taking no touch. There they lay no ink on the clock, the row of examples, the Submit button or the
// controls, nor take either colour of the symbols; from the second scene's start on, before the second row
// of examples comes to that place in the third, they are gone.
TEST(WatchMasterTutorial, TheFirstScenesWallClocksAreGoneBeforeTheSecondRowComes) {
    constexpr double ROOM = 6;
    const auto showing = [](const Image* picture) {
        return picture != nullptr && picture->visible() && picture->alpha() > 0;
    };
    inEachTutorialScene<Game>(
        "WatchMaster", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene, double height) {
            if (height >= 960) {
                EXPECT_EQ(sceneryNamed(driver, tutorial, "tutorial_wall_clocks"), nullptr);
                return;
            }
            if (scene > 1) {
                for (int frame = 0; frame < 120; ++frame) {
                    EXPECT_FALSE(showing(sceneryNamed(driver, tutorial, "tutorial_wall_clocks")))
                        << "at frame " << frame;
                    driver.step();
                }
                if (scene < 3) return;
                // The third scene deals both of the symbols' colours.
                std::vector<Color> colours;
                for (int color = 0; color < NO_COLORS; ++color) {
                    const Image* example = demo.example({.symbol = 0, .color = color});
                    ASSERT_NE(example, nullptr) << "colour " << color;
                    colours.push_back(example->tint());
                }
                const std::vector<int> alike =
                    pointsNear(texture("tutorial_wall_clocks"), colours, SAME_COLOUR);
                for (std::size_t i = 0; i < alike.size(); ++i)
                    EXPECT_EQ(alike[i], 0) << "points near " << std::hex << colours[i];
                return;
            }
            driver.waitUntil([&demo] { return demo.isBuilt(); });
            const Image* clocks = sceneryNamed(driver, tutorial, "tutorial_wall_clocks");
            ASSERT_TRUE(showing(clocks));
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the Submit button", demo.submitButton().stageBounds()});
            bare.push_back({"the dial's place", demo.clock().stageBounds()});
            std::ranges::move(traysOf(demo), std::back_inserter(bare));
            expectBare(*clocks, bare, ROOM);
        });
}

}  // namespace
}  // namespace velko::watchmaster
