#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TintedPaper.h"
#include "activity/TutorialScenery.h"
#include "activity/space/veviradezar/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::veviradezar {
namespace {

/// The layers that the tutorial has the player land before it goes on.
constexpr int TUTORIAL_LAYERS = 5;

// The bakery round the tutorial's demo lies beneath it and takes no touch, and none of its ink lies in the
// cake's way at either height: the dish, the five layers that slide in above it one after another from edge
// to edge of the demo, and the stack they land in, all stand on the paper of the wall, the counter beneath
// them. Nor does any of it reach under the Next arrow or the quit icon.
TEST(VeviRadezarBakery, KeepsOutOfTheWayOfTheDishAndOfEveryLayerThatTheTutorialSlidesInAndOffTheControls) {
    inTutorialAtEachHeight(
        "VeviRadezar", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* scenery =
                sceneryNamed(driver, tutorial, height < 960 ? "bakery_tutorial_short" : "bakery_tutorial");
            ASSERT_NE(scenery, nullptr);

            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            ASSERT_EQ(demo.landed(), 0);
            const double dish = demo.bottom().y();
            // The last layer to slide in stands a gap above the four landed before it.
            const double top = dish - Game::CAKE_HEIGHT * (TUTORIAL_LAYERS + 1) - Game::CAKE_GAP;
            const Point from = demo.toStage({0, top});
            const Point to = demo.toStage({stageRect().width, dish});
            // The Play button shows over the wall only at the end, when nothing more slides in.
            std::vector<Bare> bare = tutorialControls(tutorial);
            std::erase_if(bare, [](const Bare& place) { return place.what == "the Play button"; });
            bare.push_back({"the cake's way", {from.x, from.y, to.x - from.x, to.y - from.y}});
            expectBare(*scenery, bare);
        });
}

// The two dressers printed in the paper stand on either side of the cake from their cornices at 338 down to
// the counter, and every thing the bakery hangs on its wall hangs on open wall beside or above them: none of
// its ink lies over a dresser, at either height.
TEST(VeviRadezarBakery, HangsNothingOverTheDressersInThePaper) {
    constexpr double CORNICE = 338;
    constexpr std::array<double, 2> DRESSERS{150, 844};  // their left edges, each 270 wide with its cornice
    constexpr double WIDTH = 270;
    inTutorialAtEachHeight(
        "VeviRadezar", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* scenery =
                sceneryNamed(driver, tutorial, height < 960 ? "bakery_tutorial_short" : "bakery_tutorial");
            ASSERT_NE(scenery, nullptr);
            const double counter = height < 960 ? 630 : 840;
            std::vector<Bare> bare;
            for (const double left : DRESSERS)
                bare.push_back({"the dresser at " + std::to_string(static_cast<int>(left)),
                                {left, CORNICE, WIDTH, counter - CORNICE}});
            expectBare(*scenery, bare);
        });
}

/// The colours of every layer, its sponge and its filling.
std::vector<Color> layerColours() {
    std::vector<Color> layer;
    for (const std::string& name : assets().textureNames("cake_")) {
        const Texture& cake = texture(name);
        layer.push_back(shadeAt(cake, {64, 47}).color);  // the sponge
        layer.push_back(shadeAt(cake, {64, 39}).color);  // the filling
    }
    return layer;
}

/// Points of `picture` inside `area`, one every 2 units of its own, near the sponge or the filling of a
/// layer.
int pointsInALayersColours(const std::string& picture, const Rect& area) {
    const Texture& drawn = texture(picture);
    const std::vector<Color> layer = layerColours();
    int alike = 0;
    for (double y = area.y + 1; y < area.y + area.height; y += 2) {
        for (double x = area.x + 1; x < area.x + area.width; x += 2) {
            const Shade shade = shadeAt(drawn, {x, y});
            if (shade.alpha < 0.9) continue;
            alike += std::ranges::any_of(
                layer, [&](Color colour) { return colourDistance(shade.color, colour) < 10; });
        }
    }
    return alike;
}

/// Points of a blended edge, one every 2 units; a slice of cake holds hundreds.
constexpr int EDGE_POINTS = 10;

struct Standing {
    std::string picture;
    Rect area;  // in the picture's own units
};

// The layers are sponge split by a band of filling, and a slice of such a cake on the bakery's shelf, beside
// the layers' way, could be taken for one of them: what stands on the shelf, in play and in the tutorial at
// both heights, holds no patch near the sponge or the filling of any layer; a few points where an edge blends
// into the wall are no slice.
TEST(VeviRadezarBakery, TheShelfHoldsNothingInTheColoursOfALayer) {
    Driver driver({.game = "VeviRadezar"});
    ASSERT_EQ(layerColours().size(), 10U);
    for (const Standing& shelf : std::array<Standing, 3>{{{"full_bg", {960, 324, 260, 96}},
                                                          {"bakery_tutorial", {960, 198, 260, 78}},
                                                          {"bakery_tutorial_short", {960, 318, 260, 78}}}}) {
        EXPECT_LT(pointsInALayersColours(shelf.picture, shelf.area), EDGE_POINTS)
            << "points on the shelf of " << shelf.picture << " in a layer's colours";
    }
}

// Nor do the oven mitt and the apron hanging in the tutorial's wall edges on either side of the layers' way.
TEST(VeviRadezarBakery, TheApronAndTheMittHoldNothingInTheColoursOfALayer) {
    Driver driver({.game = "VeviRadezar"});
    ASSERT_EQ(layerColours().size(), 10U);
    for (const Standing& hung : std::array<Standing, 4>{{{"bakery_tutorial", {14, 404, 122, 176}},
                                                         {"bakery_tutorial", {1122, 450, 90, 140}},
                                                         {"bakery_tutorial_short", {26, 466, 96, 134}},
                                                         {"bakery_tutorial_short", {1124, 486, 90, 132}}}}) {
        EXPECT_LT(pointsInALayersColours(hung.picture, hung.area), EDGE_POINTS)
            << "points at " << hung.area.x << ", " << hung.area.y << " of " << hung.picture
            << " in a layer's colours";
    }
}

// Nor does the dish that the first layer stands on: its china, lace and gilt are none of a layer's colours.
TEST(VeviRadezarBakery, TheDishHoldsNothingInTheColoursOfALayer) {
    Driver driver({.game = "VeviRadezar"});
    ASSERT_EQ(layerColours().size(), 10U);
    const Size drawn = texture("dish").size();
    EXPECT_LT(pointsInALayersColours("dish", {0, 0, drawn.width, drawn.height}), EDGE_POINTS);
}

// The wall's paper, as its teal tints it behind the tutorial, is printed with dressers of jars
// beside the layers' way; like the shelf, it holds no patch near the sponge or the filling of any layer,
// which would stand in the way of the layers the child lines up.
TEST(VeviRadezarBakery, TheTintedPaperHoldsNothingInTheColoursOfALayer) {
    Driver driver({.game = "VeviRadezar"});
    constexpr Color TINT = 0x8ABFC6;
    const std::vector<Color> layer = layerColours();
    ASSERT_EQ(layer.size(), 10U);
    const int alike = pointsTintedNear(texture("paper"), TINT, layer, 10);
    EXPECT_EQ(alike, 0) << "points of the tinted paper in a layer's colours";
}

}  // namespace
}  // namespace velko::veviradezar
