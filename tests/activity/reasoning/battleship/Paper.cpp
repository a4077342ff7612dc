#include <algorithm>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::battleship {
namespace {

// The tutorial's paper is the open sea beside the fields, where the computer's field comes and its shots
// burst: its rows of crests, its gulls and its dolphin are grey through and through, cool greys at most, so
// that the game's deep blue alone colours them and none of the fire of a hit or the brown of a ship lies on
// the water.
TEST(BattleshipTutorial, ThePapersSeaIsGreySoTheTintAloneColoursIt) {
    inTutorialAtEachHeight("Battleship", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* paper = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (image->texture() == texture("paper") && tutorial.contains(*image)) paper = image;
        }
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->tint(), Color{0x0055AA});
        int tinged = 0;
        forEachSolidPixel(paper->texture(), 1, [&tinged](const std::array<int, 3>& rgb) {
            const auto [lowest, highest] = std::minmax({rgb[0], rgb[1], rgb[2]});
            tinged += highest - lowest > 24;
        });
        EXPECT_EQ(tinged, 0);
    });
}

}  // namespace
}  // namespace velko::battleship
