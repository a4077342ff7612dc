#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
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
            const Image* camp =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_dusk_short" : "tutorial_dusk_tall");
            const Image* plinth = nullptr;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == texture("plinth")) plinth = image;
            }
            ASSERT_NE(camp, nullptr);
            ASSERT_NE(plinth, nullptr);
            const std::vector<Bare> bare{{"the blocks", demo.blockB().parent()->stageBounds()},
                                         {"the pad", demo.numberBoard().stageBounds()},
                                         {"the Done button", demo.doneButton().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(*camp, bare, 8);
        });
}

}  // namespace
}  // namespace velko::numberpyramid
