#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/thinking/numberpyramid/Demo.h"

namespace velko::numberpyramid {
namespace {

// Below the blocks and the pad lie the desert and the caravan's camp, a picture of its own that takes no
// touch. At either height it leaves clear every place where the tutorial's pieces stand or will come: the
// blocks on their plinth, the pad and the Done button of the second scene, the Next arrow and the Play button
// of the last.
TEST(NumberPyramidTutorial, TheCampBelowLeavesEveryPiecesPlaceClear) {
    inTutorialAtEachHeight(
        "NumberPyramid", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Demo&>(tutorial.demo());
            const Image* camp = nullptr;
            const Image* plinth = nullptr;
            for (const Image* image : driver.findAll<Image>()) {
                if (!tutorial.contains(*image)) continue;
                if (image->texture() == texture(height < 960 ? "tutorial_dusk_short" : "tutorial_dusk_tall"))
                    camp = image;
                if (image->texture() == texture("plinth")) plinth = image;
            }
            ASSERT_NE(camp, nullptr);
            ASSERT_NE(plinth, nullptr);
            EXPECT_FALSE(camp->takesTouches());
            const Rect blocks = demo.blockB().parent()->stageBounds();
            for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                     {"the blocks", blocks},
                     {"the pad", demo.numberBoard().stageBounds()},
                     {"the Done button", demo.doneButton().stageBounds()},
                     {"the Next arrow", tutorial.nextArrow().stageBounds()},
                     {"the Play button", tutorial.playButton().stageBounds()},
                 }) {
                EXPECT_EQ(inkOver(*camp, box.inflated(8)), 0) << what;
            }
        });
}

}  // namespace
}  // namespace velko::numberpyramid
