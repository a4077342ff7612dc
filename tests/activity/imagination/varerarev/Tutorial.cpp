#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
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
                               const Texture wanted = texture("tutorial_orchard");
                               const Image* orchard = nullptr;
                               for (const Image* image : driver.findAll<Image>()) {
                                   if (tutorial.contains(*image) && image->texture() == wanted)
                                       orchard = image;
                               }
                               if (height >= 960) {
                                   EXPECT_EQ(orchard, nullptr);
                                   return;
                               }
                               ASSERT_NE(orchard, nullptr);
                               EXPECT_FALSE(orchard->takesTouches());
                               for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                                        {"the board", demo.stageBounds()},
                                        {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                        {"the Play button", tutorial.playButton().stageBounds()},
                                        {"the quit icon", Rect{0, 0, 96, 96}},
                                    }) {
                                   EXPECT_EQ(inkOver(*orchard, box), 0) << what;
                               }
                           });
}

}  // namespace
}  // namespace velko::varerarev
