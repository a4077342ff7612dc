#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/reasoning/cookietrail/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"

namespace velko::cookietrail {
namespace {

/// The mine's pictures that a game shows round its board.
std::vector<const Image*> mineOf(Driver& driver, const Game& game) {
    std::vector<const Image*> mine;
    for (const char* name :
         {"mine_left", "mine_right", "mine_rock", "mine_crate", "mine_toolbox", "mine_pick"})
        std::ranges::copy(picturesIn(driver, game, name), std::back_inserter(mine));
    return mine;
}

/// The board within its frame, on the stage.
Rect boardOf(const Game& game) {
    const double frame = PlayGround::FRAME_SIZE;
    const PlayGround& board = game.playGround();
    return {board.toStage({-frame, -frame}), Game::boardSize() * board.scaleX()};
}

/// Whether any of the pictures is more than half opaque at a point of the stage.
bool inkAt(const std::vector<const Image*>& mine, Point at) {
    return std::ranges::any_of(mine, [at](const Image* picture) {
        return picture->texture().alphaAt(picture->fromStage(at)) > 0.5;
    });
}

/// The mine's things lie round the board, beneath it, on none of it: each takes no touch, the ground shows
/// between them, and on a shorter screen, where the board is drawn smaller, a few more stand beside it.
void expectTheMineRoundTheBoard(Driver& driver, const Game& game, double height) {
    const std::vector<const Image*> mine = mineOf(driver, game);
    EXPECT_EQ(mine.size(), height == 720 ? 6u : 2u);
    const Rect board = boardOf(game);
    for (const Image* picture : mine) {
        EXPECT_FALSE(picture->takesTouches());
        EXPECT_LT(layerIn(game, *picture), layerIn(game, game.playGround()));
        EXPECT_FALSE(picture->stageBounds().intersects(board));
    }
    const double covered = groundCovered(mine, board, BaseDashBoard::BOARD_HEIGHT);
    EXPECT_LT(covered, 1.0 / 3) << covered * 100 << " % of the ground";
}

TEST(CookieTrailMine, TheMinesThingsLieRoundTheBoardInPlay) {
    inPlayAtEachHeight<Game>("CookieTrail", [](Driver& driver, Game& game, double height) {
        expectTheMineRoundTheBoard(driver, game, height);
    });
}

// In the tutorial the same, and none of the mine's things lies under the arrow that leads on.
TEST(CookieTrailMine, TheMinesThingsLieRoundTheDemosBoardAndLeaveTheArrowClear) {
    inTutorialAtEachHeight("CookieTrail", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double height) {
                               const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                               expectTheMineRoundTheBoard(driver, demo, height);
                               const std::vector<const Image*> mine = mineOf(driver, demo);
                               const Rect arrow = tutorial.nextArrow().stageBounds();
                               for (double y = arrow.y + 2; y < arrow.bottom(); y += 4) {
                                   for (double x = arrow.x + 2; x < arrow.right(); x += 4) {
                                       EXPECT_FALSE(inkAt(mine, {x, y})) << x << ", " << y;
                                   }
                               }
                           });
}

// Beside the board nothing of the mine is coloured like a crystal: drawn with the board hidden, no pixel
// below the dashboard is near the colour of a crystal's body or of its shaded side, at either height. A
// crystal the child may take for one of the board's lies only on the board; and where the robot runs one
// cell past the edge after a failed run it must not seem to reach one.
TEST(CookieTrailMine, NothingBesideTheBoardIsColouredLikeACrystal) {
    /// The bodies and shaded sides of the five crystals; the gold one's body is left out, being the colour of
    /// a lantern's flame.
    constexpr std::array<std::array<int, 3>, 9> CRYSTALS{{{0x3f, 0xc6, 0xf0},
                                                          {0x1f, 0x8f, 0xc4},
                                                          {0xff, 0x5f, 0xae},
                                                          {0xd1, 0x2f, 0x83},
                                                          {0x5f, 0xd4, 0x6a},
                                                          {0x2f, 0x9e, 0x45},
                                                          {0xe0, 0x8a, 0x00},
                                                          {0x9b, 0x6b, 0xff},
                                                          {0x6a, 0x3f, 0xd1}}};
    /// How near a colour is to a crystal's to pass for it, in steps of red, green and blue together.
    constexpr int NEAR = 48;
    inPlayAtEachHeight<Game>("CookieTrail", [&](Driver& driver, Game&, double) {
        driver.find<PlayGround>()->setVisible(false);
        Compositor compositor;
        const DrawList frame = compositor.compose(engine().stage(), {}, engine().stageSize());
        const Size size = engine().stageSize();
        Pixels pixels(static_cast<int>(size.width), static_cast<int>(size.height));
        renderInSoftware(frame, pixels, Blend::over);
        int crystalline = 0;
        Point first{-1, -1};
        for (int y = static_cast<int>(BaseDashBoard::BOARD_HEIGHT); y < static_cast<int>(size.height); ++y) {
            for (int x = 0; x < static_cast<int>(size.width); ++x) {
                const Rgba pixel = pixels.at(x, y);
                const bool near = std::ranges::any_of(CRYSTALS, [&pixel](const std::array<int, 3>& crystal) {
                    const int red = pixel.red - crystal[0];
                    const int green = pixel.green - crystal[1];
                    const int blue = pixel.blue - crystal[2];
                    return red * red + green * green + blue * blue <= NEAR * NEAR;
                });
                if (near && crystalline++ == 0) first = {static_cast<double>(x), static_cast<double>(y)};
            }
        }
        EXPECT_EQ(crystalline, 0) << "the first at " << first.x << ", " << first.y;
    });
}

}  // namespace
}  // namespace velko::cookietrail
