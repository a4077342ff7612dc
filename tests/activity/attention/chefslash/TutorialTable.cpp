#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/chefslash/SlicedImage.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Text.h"

namespace velko::chefslash {
namespace {

/// How far a cut piece moves apart from the others, on each axis at most.
constexpr double PIECE_WAY = 100;

// The tutorial's cloth is its paper, the cook's things of ours lie round its edges and the salt and the honey
// stand on its foot: in both scenes they leave bare the food, the way its pieces move apart once it is cut,
// and the prompt below it, and the tutorial's controls: the Next arrow's place at the right edge is bare from
// the scene's start, before the arrow shows.
TEST(ChefSlashTutorial, TheCooksThingsLieRoundTheEdgesClearOfTheFoodItsPiecesThePromptAndTheControls) {
    inEachTutorialScene(
        "ChefSlash", {1, 2}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const Node& demo = tutorial.demo();
            const Image* table = sceneryNamed(driver, tutorial, "tutorial_table");
            const Image* jars = sceneryNamed(driver, tutorial, "tutorial_jars");
            ASSERT_NE(table, nullptr);
            ASSERT_NE(jars, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            for (const Image* image : driver.findAll<Image>()) {
                if (demo.contains(*image) && image->showing())
                    bare.push_back(
                        {"the food and its pieces' way", image->stageBounds().inflated(PIECE_WAY)});
            }
            for (const SlicedImage* piece : driver.findAll<SlicedImage>()) {
                if (demo.contains(*piece) && piece->showing())
                    bare.push_back({"a piece", piece->stageBounds()});
            }
            for (const Text* text : driver.findAll<Text>()) {
                if (demo.contains(*text) && text->showing())
                    bare.push_back({"the prompt", text->stageBounds()});
            }
            ASSERT_GE(bare.size(), 5U);
            const Image* const ours[] = {table, jars};
            expectBare(ours, bare);
        });
}

}  // namespace
}  // namespace velko::chefslash
