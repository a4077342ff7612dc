#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/varerarev/Game.h"
#include "engine/ui/Button.h"

namespace velko::varerarev {
namespace {

// The tutorial's board lies on the green of its paper. On the lower screen, where the board leaves room at
// its sides, the orchard of our own stands there: it takes no touch and leaves bare the board, on which the
// tubes are dragged and the orange runs, the Next arrow, the Play button and the quit icon. On the taller
// screen the board fills the width and no orchard stands.
TEST(VareRarevTutorial, TheOrchardKeepsOffTheBoardAndTheButtons) {
    inTutorialAtEachHeight("VareRarev", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double height) {
                               const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                               const Image* orchard = sceneryNamed(driver, tutorial, "tutorial_orchard");
                               if (height >= 960) {
                                   EXPECT_EQ(orchard, nullptr);
                                   return;
                               }
                               ASSERT_NE(orchard, nullptr);
                               std::vector<Bare> bare = tutorialControls(tutorial);
                               bare.push_back({"the board", demo.stageBounds()});
                               expectBare(*orchard, bare);
                           });
}

}  // namespace
}  // namespace velko::varerarev
