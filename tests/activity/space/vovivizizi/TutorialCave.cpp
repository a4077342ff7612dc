#include <cstddef>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/space/vovivizizi/Game.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::vovivizizi {
namespace {

/// The cave of the tutorial's own: the short screen, whose board leaves only the side margins, has its own.
const char* caveAt(double height) {
    return height < 960 ? "tutorial_cave_short" : "tutorial_cave";
}

// The cave of ours round the tutorial's board lies behind the demo and takes no touch. In every scene it
// leaves bare the whole board, over which the mirror is dragged and the beams run, the arrow, the play button
// and the quit icon.
TEST(VovivIziziTutorial, ItsCaveKeepsClearOfTheBoardAndTheControls) {
    inEachTutorialScene<Game>(
        "VovivIzizi", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* cave = sceneryNamed(driver, tutorial, caveAt(height));
            ASSERT_NE(cave, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the board", demo.playground().stageBounds()});
            expectBare(*cave, bare);
        });
}

// The child tells the beams, the mirrors and the receivers by their red and green, and the mirrors by their
// glass: the cave holds none of them. A stray point may come where two of the cave's colours blend at an
// edge; a patch of one of theirs would make dozens.
TEST(VovivIziziTutorial, ItsCaveHoldsNoColourOfALaserAMirrorOrAReceiver) {
    const Driver driver({.game = "VovivIzizi"});
    const std::vector<Color> pieces = {0xFF0000, 0xE2473A, 0xFF3B30, 0xE53935, 0x00FF00,
                                       0x3FAE4B, 0x2FD14A, 0x43A047, 0xB9D7EA, 0xF4FBFF};
    for (const double height : {720.0, 960.0}) {
        const std::vector<int> alike = pointsNear(texture(caveAt(height)), pieces, 25);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_LT(alike[i], 5) << "points of " << caveAt(height) << " near " << std::hex << pieces[i];
    }
}

}  // namespace
}  // namespace velko::vovivizizi
