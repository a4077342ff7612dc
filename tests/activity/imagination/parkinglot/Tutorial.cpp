#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/imagination/parkinglot/Game.h"
#include "engine/ui/Button.h"

namespace velko::parkinglot {
namespace {

// The tutorial's car park lies on the green of its paper. The lawn of our own round it takes no touch and
// leaves bare the car park with its way out, where the cars are dragged, the Next arrow, the Play button and
// the quit icon, and the paper shows across most of the screen.
TEST(ParkingLotTutorial, TheLawnKeepsOffTheCarParkAndTheButtons) {
    inTutorialAtEachHeight("ParkingLot", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double /*height*/) {
                               const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                               const Texture wanted = texture("tutorial_lawn");
                               const Image* lawn = nullptr;
                               for (const Image* image : driver.findAll<Image>()) {
                                   if (tutorial.contains(*image) && image->texture() == wanted) lawn = image;
                               }
                               ASSERT_NE(lawn, nullptr);
                               EXPECT_FALSE(lawn->takesTouches());
                               for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                                        {"the car park", demo.playground().stageBounds()},
                                        {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                        {"the Play button", tutorial.playButton().stageBounds()},
                                        {"the quit icon", Rect{0, 0, 96, 96}},
                                    }) {
                                   EXPECT_EQ(inkOver(*lawn, box), 0) << what;
                               }
                               const Image* const scenery[] = {lawn};
                               EXPECT_LT(groundCovered(scenery, Rect{}, 0), 0.3);
                           });
}

}  // namespace
}  // namespace velko::parkinglot
