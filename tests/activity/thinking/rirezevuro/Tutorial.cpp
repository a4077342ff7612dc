#include <algorithm>
#include <array>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/rirezevuro/Game.h"
#include "activity/thinking/rirezevuro/Tube.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Pixels.h"

namespace velko::rirezevuro {
namespace {

// The pipes, benches and tools of the tutorial's workshop leave the tutorial's controls bare in every scene:
// the Next arrow's place at the middle of the right edge from the scene's start, before the arrow shows.
TEST(RireZevuroTutorial, TheWorkshopsPipesLeaveTheControlsBare) {
    inEachTutorialScene("RireZevuro", {1, 2, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int, double) {
                            const Image* workshop = sceneryNamed(driver, tutorial, "workshop_tutorial");
                            ASSERT_NE(workshop, nullptr);
                            // The quit icon stands on the message band, which covers the lamp's faint light
                            // there.
                            std::vector<Bare> bare = tutorialControls(tutorial);
                            std::erase_if(bare, [](const Bare& place) { return place.box == QUIT_ICON; });
                            ASSERT_EQ(bare.size(), 2U);
                            expectBare(*workshop, bare);
                        });
}

// Nothing of the workshop runs up to the board: no pipe of its comes within 20 units of the board's edges,
// where it would read as one more inlet to join. The lamps' faint light may fall across them.
TEST(RireZevuroTutorial, TheWorkshopsPipesStopShortOfTheBoard) {
    inEachTutorialScene(
        "RireZevuro", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const Image* workshop = sceneryNamed(driver, tutorial, "workshop_tutorial");
            ASSERT_NE(workshop, nullptr);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect board = demo.playground().stageBounds();
            const Image* const pictures[] = {workshop};
            constexpr double ROOM = 20;
            const Rect sides[] = {{board.x - ROOM, board.y, ROOM, board.height},
                                  {board.right(), board.y, ROOM, board.height},
                                  {board.x, board.bottom(), board.width, ROOM}};
            for (const Rect& side : sides) {
                EXPECT_EQ(solidOver(pictures, side), 0) << "beside the board at " << side.x << ", " << side.y;
            }
        });
}

/// The solid pixels of `picture` near one of `colours`: less than 60 from it, as the distance between points
/// of the colour cube. A greyed brown or a copper lies farther.
int pixelsNear(const Texture& picture, const std::vector<Color>& colours) {
    int near = 0;
    forEachSolidPixel(picture, 200, [&](const std::array<int, 3>& rgb) {
        near += std::ranges::any_of(colours, [&](Color colour) {
            const int red = rgb[0] - static_cast<int>((colour >> 16) & 0xFF);
            const int green = rgb[1] - static_cast<int>((colour >> 8) & 0xFF);
            const int blue = rgb[2] - static_cast<int>(colour & 0xFF);
            return red * red + green * green + blue * blue < 60 * 60;
        });
    });
    return near;
}

// The workshop round the tutorial's board, its lamps, pipes and tools, is in none of the colours of the
// board's connectors, which the child pairs by colour: its pipes are copper, its lamps and valve steel.
TEST(RireZevuroTutorial, TheWorkshopHoldsNoColourOfTheBoardsConnectors) {
    inTutorialAtEachHeight("RireZevuro", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* workshop = sceneryNamed(driver, tutorial, "workshop_tutorial");
        ASSERT_NE(workshop, nullptr);
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const int pairs = demo.firstBoard().pairs();
        ASSERT_GT(pairs, 0);
        const std::vector<Color> colours(COLORS.begin(), COLORS.begin() + pairs);
        EXPECT_LT(pixelsNear(workshop->texture(), colours), 40);
        // Against the title's pipes, which are in those colours and which the test must see.
        EXPECT_GT(pixelsNear(texture("title_workshop"), colours), 500);
    });
}

}  // namespace
}  // namespace velko::rirezevuro
