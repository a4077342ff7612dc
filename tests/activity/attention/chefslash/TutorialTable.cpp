#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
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
// and the prompt below it.
TEST(ChefSlashTutorial, TheCooksThingsLieRoundTheEdgesClearOfTheFoodItsPiecesAndThePrompt) {
    for (const int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "ChefSlash", scene, [](Driver& driver, const BaseInstruction& tutorial, double) {
                const Node& demo = tutorial.demo();
                const Image* table = nullptr;
                const Image* jars = nullptr;
                std::vector<Rect> clear;
                for (const Image* image : driver.findAll<Image>()) {
                    if (tutorial.contains(*image) && image->texture() == texture("tutorial_table"))
                        table = image;
                    if (tutorial.contains(*image) && image->texture() == texture("tutorial_jars"))
                        jars = image;
                    if (demo.contains(*image) && image->showing())
                        clear.push_back(image->stageBounds().inflated(PIECE_WAY));
                }
                ASSERT_NE(table, nullptr);
                ASSERT_NE(jars, nullptr);
                for (const Image* ours : {table, jars})
                    EXPECT_LT(layerIn(tutorial, *ours), layerIn(tutorial, tutorial.gameContainer()));
                for (const SlicedImage* piece : driver.findAll<SlicedImage>()) {
                    if (demo.contains(*piece) && piece->showing()) clear.push_back(piece->stageBounds());
                }
                for (const Text* text : driver.findAll<Text>()) {
                    if (demo.contains(*text) && text->showing()) clear.push_back(text->stageBounds());
                }
                ASSERT_GE(clear.size(), 2U);
                for (const Rect& box : clear) {
                    EXPECT_EQ(inkOver(*table, box), 0) << box.x << ", " << box.y;
                    EXPECT_EQ(inkOver(*jars, box), 0) << box.x << ", " << box.y;
                }
            });
    }
}

}  // namespace
}  // namespace velko::chefslash
