#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/snake/Game.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Pixels.h"

namespace velko::snake {
namespace {

constexpr std::array SIDES{"garden_side_left", "garden_side_right"};

/// The solid pixels of `picture` in the fruit's colours: the red of the apple and the amber of its glow.
/// Browns, whose hue lies between them, and pale tans are left out.
int fruitColoured(const Texture& picture) {
    int coloured = 0;
    forEachSolidPixel(picture, 160, [&coloured](const std::array<int, 3>& rgb) {
        const auto [low, high] = std::ranges::minmax(rgb);
        if (rgb[0] != high || high - low < 0.55 * high) return;
        const double hue = 60.0 * (rgb[1] - rgb[2]) / (high - low);
        const bool red = high >= 150 && hue > -20 && hue < 16;
        const bool amber = high >= 200 && hue > 34 && hue < 52;
        coloured += red || amber;
    });
    return coloured;
}

// The tutorial's field lies on its pea-patch paper, and the paper shows all round it: the play's beds of
// vegetables beside the field stay in the play, and in their place a few of the garden's things stand in each
// margin, which hide no more than a small share of the screen; beds stand above and below the field only
// where the field leaves more than half of the screen, and then the paper still shows across half of it, less
// what the margins' things hide. Where the field leaves less, the paper shows across all that it leaves, less
// that.
TEST(SnakeTutorial, ThePaperShowsAllRoundTheField) {
    inTutorialAtEachHeight(
        "Snake", 1, [](Driver& driver, const BaseInstruction& tutorial, double /*height*/) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            for (const char* bed : {"garden_left", "garden_right"}) {
                EXPECT_TRUE(picturesIn(driver, tutorial.demo(), bed).empty()) << bed;
            }
            std::vector<const Node*> sides;
            for (const char* side : SIDES) {
                for (const Image* picture : picturesIn(driver, tutorial.demo(), side))
                    sides.push_back(picture);
            }
            ASSERT_EQ(sides.size(), SIDES.size());
            const double sidesHide = 1 - groundShowing(sides);
            EXPECT_LE(sidesHide, 0.035);
            const Rect wall =
                Rect(demo.field().toStage(), Size{COLS * TILE_SIZE, ROWS * TILE_SIZE}).inflated(TILE_SIZE);
            const Node* const field[] = {&demo.field()};
            const double fieldLeaves = groundShowing(field);
            EXPECT_NEAR(fieldLeaves, 1 - wall.width * wall.height / (stageRect().width * stageRect().height),
                        0.02);
            std::vector<const Node*> over;
            for (const auto& layer : tutorial.children()) {
                if (layer.get() == tutorial.children().front().get()) continue;
                over.push_back(layer.get());
                if (layer.get() == &tutorial.gameContainer()) break;
            }
            const double showing = groundShowing(over);
            EXPECT_GE(showing, std::min(fieldLeaves, 0.5) - sidesHide - 0.01);
        });
}

// The margins' things lie in the garden under the field and take no touch, so that a touch beside the field
// still steers; none of their ink reaches the wall, inside which every piece of the game lies and comes, nor
// the band, the Next arrow, the Play button or the quit icon, in any scene.
TEST(SnakeTutorial, TheMarginsThingsKeepClearOfTheFieldAndTheControls) {
    inEachTutorialScene(
        "Snake", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, int /*scene*/, double /*height*/) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect wall =
                Rect(demo.field().toStage(), Size{COLS * TILE_SIZE, ROWS * TILE_SIZE}).inflated(TILE_SIZE);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the walled field", wall});
            if (const auto band = messageBand(driver, tutorial)) bare.push_back({"the band", *band});
            for (const char* side : SIDES) {
                const auto pictures = picturesIn(driver, tutorial.demo(), side);
                ASSERT_EQ(pictures.size(), 1U) << side;
                const Image& picture = *pictures.front();
                EXPECT_FALSE(picture.takesTouches()) << side;
                EXPECT_LT(layerIn(demo, picture), layerIn(demo, demo.field())) << side;
                expectBare(picture, bare);
            }
        });
}

// Nothing in the margins has the colours of the fruit that the snake is steered to: no red and no amber.
TEST(SnakeTutorial, TheMarginsThingsAreNotColouredLikeTheFruit) {
    Driver driver({.game = "Snake"});
    ASSERT_GT(fruitColoured(texture("item_fruit")), 0);
    for (const char* side : SIDES) EXPECT_EQ(fruitColoured(texture(side)), 0) << side;
}

}  // namespace
}  // namespace velko::snake
