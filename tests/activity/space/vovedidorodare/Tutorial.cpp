#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"

namespace velko::vovedidorodare {
namespace {

// No wall lies behind the shop's things in the tutorial, so they hang low enough on a short screen that the
// band of messages cuts none of the lamps or the clock: only the lamps' cords run up through it.
TEST(VovedIdoRodareTutorial, TheLampsAndTheClockHangBelowTheBand) {
    inEachTutorialScene(
        "VovedIdoRodare", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const auto band = messageBand(driver, tutorial);
            ASSERT_TRUE(band);
            const Image* things = pictureIn(driver, tutorial.demo(), "wall_things");
            ASSERT_NE(things, nullptr);
            // The cords hang at x 520 and 1060 of the picture, which lies at the screen's left.
            const double x = things->stageBounds().x;
            for (const auto& [from, to] : {std::pair{0.0, 512.0}, {528.0, 1052.0}, {1068.0, 1280.0}}) {
                EXPECT_EQ(inkOver(*things, {x + from, band->y, to - from, band->height}), 0)
                    << "between x " << from << " and " << to;
            }
        });
}

}  // namespace
}  // namespace velko::vovedidorodare
