#include "activity/GameFixture.h"
#include "activity/imagination/varerarev/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"

namespace velko::varerarev {
namespace {

/// The orange of a ripe orange's peel: the hero's, and any fruit's that could be taken for it. The basket's
/// wicker and the yellow of the flowers are paler.
bool orange(const Rgba& pixel) {
    return pixel.red > 225 && pixel.green > 100 && pixel.green < 160 && pixel.blue < 45;
}

// The orchard beside the board bears red apples: no fruit of it, in the crowns or on the grass, could be
// taken for the orange hero that runs on the board. Drawn with the board hidden, no pixel of the screen round
// the board is of the orange that the hero's peel shows, at either height.
TEST(VareRarevOrchard, NoFruitBesideTheBoardIsTheHerosOrange) {
    const auto draw = [] {
        Compositor compositor;
        const DrawList frame = compositor.compose(engine().stage(), {}, engine().stageSize());
        Pixels pixels(static_cast<int>(engine().stageSize().width),
                      static_cast<int>(engine().stageSize().height));
        renderInSoftware(frame, pixels, Blend::over);
        return pixels;
    };
    inTutorialAtEachHeight("VareRarev", 1, [&](Driver&, const BaseInstruction& tutorial, double height) {
        const double scale = engine().stageSize().height / height;
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Rect hero = demo.playground().hero().stageBounds();
        const Pixels shown = draw();
        int peel = 0;
        for (int y = static_cast<int>(hero.y * scale); y < static_cast<int>(hero.bottom() * scale); ++y) {
            for (int x = static_cast<int>(hero.x * scale); x < static_cast<int>(hero.right() * scale); ++x) {
                peel += shown.contains(x, y) && orange(shown.at(x, y)) ? 1 : 0;
            }
        }
        EXPECT_GT(peel, 0) << "the hero's peel is of another orange";
        const Rect board = tutorial.demo().stageBounds();
        tutorial.demo().setVisible(false);
        const Pixels pixels = draw();
        int fruit = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (board.contains(Point{x / scale, y / scale})) continue;
                fruit += orange(pixels.at(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(fruit, 0);
    });
}

}  // namespace
}  // namespace velko::varerarev
