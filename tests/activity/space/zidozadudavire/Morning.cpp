#include <algorithm>
#include <ranges>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TintedPaper.h"
#include "activity/TutorialScenery.h"
#include "activity/space/zidozadudavire/Bridge.h"
#include "activity/space/zidozadudavire/Game.h"
#include "activity/space/zidozadudavire/Hero.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::zidozadudavire {
namespace {

// The morning sky round the tutorial's demo lies beneath it and takes no touch, and none of its ink lies in
// the acrobat's way at either height: not along the roofs from his head down to the screen's foot, where he
// walks, the buildings stand and he falls between them, nor where his ladder rises from the edge of whichever
// roof he stands on, up to its longest; nor over the tutorial's controls.
TEST(ZidozAduDavireMorning, KeepsOutOfTheAcrobatsWayAlongTheRoofsAndUpHisLadderAndClearOfTheControls) {
    inTutorialAtEachHeight(
        "ZidozAduDavire", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* scenery = sceneryNamed(
                driver, tutorial,
                height < 960 ? "ZidozAduDavire_tutorial_sky_short" : "ZidozAduDavire_tutorial_sky");
            ASSERT_NE(scenery, nullptr);

            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect hero = demo.hero().stageBounds();
            const Rect walk{0, hero.y, stageRect().width, stageRect().height - hero.y};
            int widest = 0;
            for (const auto& bridge : demo.bridges()) widest = std::max(widest, bridge->cols());
            const double roof = demo.bridges().front()->stageBounds().y;
            const Rect ladder{Game::TILE_SIZE * Game::HOME_COL, roof - Bridge::LONGEST_LADDER,
                              Game::TILE_SIZE * (widest + 0.5), Bridge::LONGEST_LADDER};
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the roofs", walk});
            bare.push_back({"the ladder's way", ladder});
            expectBare(*scenery, bare);
        });
}

// The paper behind the roofs is printed with the town's far skyline, which the acrobat's buildings stand in
// front of: tinted as the tutorial shows it, none of it is in the colour of a roof or a wall
// that the acrobat crosses to, so that no house of the print is taken for the next roof.
TEST(ZidozAduDavireMorning, TheTintedPaperHoldsNothingInTheColoursOfTheRoofsAndWalls) {
    Driver driver({.game = "ZidozAduDavire"});
    constexpr Color TINT = 0x57B6E7;
    std::vector<Color> buildings;
    for (const std::string& name : assets().textureNames("roof_"))
        buildings.push_back(shadeAt(texture(name), {32, 20}).color);
    for (const std::string& name : assets().textureNames("wall_"))
        buildings.push_back(shadeAt(texture(name), {10, 86}).color);
    ASSERT_EQ(buildings.size(), 6U);
    const int alike = pointsTintedNear(texture("paper"), TINT, buildings, 10);
    EXPECT_EQ(alike, 0) << "points of the tinted paper in a building's colours";
}

// The far houses printed in the paper top out well clear of the line of the roofs that the acrobat crosses,
// at either height: none of them rises to just under that line, nor to just over it, where a child judging
// where the ladder's tip will land could take it for a wider roof. On a short screen they all stand well
// below it; on a tall one the far town rises well above it and the nearer houses at the foot stand well below
// it.
TEST(ZidozAduDavireMorning, NoHouseOfThePaperTopsOutNearTheLineOfTheRoofs) {
    constexpr double ABOVE = 48;  // how far over the roof line no house may top out
    constexpr double BELOW = 32;  // how far under it
    constexpr int HOUSE = 225;    // the paper's houses are printed darker than this, its sky lighter
    constexpr double CLEAR = 16;  // sky above a top edge, more than a window's height
    inTutorialAtEachHeight("ZidozAduDavire", 1, [&](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* paper = pictureIn(driver, tutorial, "paper");
        ASSERT_NE(paper, nullptr);
        const double roof = dynamic_cast<const Game&>(tutorial.demo()).bridges().front()->stageBounds().y;
        const auto house = [&](double x, double y) {
            return ownRgb(pixelOnStage(*paper, {x, y}))[0] < HOUSE;
        };
        std::vector<Point> tops;
        for (double x = 2; x < stageRect().width; x += 4) {
            for (double y = roof - ABOVE; y < roof + BELOW; y += 2) {
                bool top = house(x, y);
                for (double above = 2; above <= CLEAR && top; above += 2) top = !house(x, y - above);
                if (top) tops.push_back({x, y});
            }
        }
        testing::Message where;
        for (const Point top : tops | std::views::take(8)) where << " (" << top.x << ", " << top.y << ")";
        EXPECT_TRUE(tops.empty()) << tops.size() << " points where a house tops out, the roofs at " << roof
                                  << ":" << where;
    });
}

}  // namespace
}  // namespace velko::zidozadudavire
