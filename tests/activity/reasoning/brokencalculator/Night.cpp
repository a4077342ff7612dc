#include "activity/GameFixture.h"
#include "activity/reasoning/brokencalculator/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"

namespace velko::brokencalculator {
namespace {

// The night behind the demo keeps its lights, the village's lit windows, the fireflies and the owl's yellow
// beak and feet, off the places where the tutorial's bombs wait: drawn with the bombs hidden, no pixel within
// a bomb's box is yellow or orange, at either height. (The stars' sparkles are a paler cream.)
TEST(BrokenCalculatorNight, NoLightOfTheNightLiesWhereTheTutorialsBombsWait) {
    /// How much redder than blue a yellow or orange light is, at the least.
    constexpr int YELLOWER = 80;
    inTutorialAtEachHeight("BrokenCalculator", 2, [](Driver&, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        ASSERT_EQ(demo.bombs().size(), 10u);
        std::vector<Rect> places;
        for (const auto& bomb : demo.bombs()) {
            places.push_back(bomb->stageBounds());
            bomb->setVisible(false);
        }
        Compositor compositor;
        const DrawList frame = compositor.compose(engine().stage(), {}, engine().stageSize());
        Pixels pixels(static_cast<int>(engine().stageSize().width),
                      static_cast<int>(engine().stageSize().height));
        renderInSoftware(frame, pixels, Blend::over);
        for (const Rect& place : places) {
            int warm = 0;
            for (int y = static_cast<int>(place.y); y < static_cast<int>(place.bottom()); ++y) {
                for (int x = static_cast<int>(place.x); x < static_cast<int>(place.right()); ++x) {
                    const Rgba pixel = pixels.at(x, y);
                    warm += pixel.red > pixel.blue + YELLOWER ? 1 : 0;
                }
            }
            EXPECT_EQ(warm, 0) << "behind the bomb at " << place.x << ", " << place.y;
        }
    });
}

}  // namespace
}  // namespace velko::brokencalculator
