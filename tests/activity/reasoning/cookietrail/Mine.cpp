#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/reasoning/cookietrail/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::cookietrail {
namespace {

/// The mine's pictures that a game shows round its board.
std::vector<const Image*> mineOf(Driver& driver, const Game& game) {
    std::vector<const Image*> mine;
    for (const std::string name :
         {"mine_left", "mine_right", "mine_vein_0", "mine_crate", "mine_vein_1", "mine_pick"}) {
        for (const Image* image : driver.findAll<Image>()) {
            if (game.contains(*image) && image->texture() == texture(name)) mine.push_back(image);
        }
    }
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

}  // namespace
}  // namespace velko::cookietrail
