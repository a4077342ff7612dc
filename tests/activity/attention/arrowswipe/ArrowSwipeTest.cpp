#include "activity/attention/arrowswipe/Game.h"

#include <set>
#include <typeinfo>
#include "activity/GameFixture.h"
#include "activity/attention/arrowswipe/Fish.h"
#include "app/view/base/BaseTitle.h"

namespace velko::arrowswipe {
namespace {

using enum Direction;

TEST(ArrowSwipeBoard, EachKindHasItsOwnRule) {
    EXPECT_EQ((Board{.drift = up, .facing = left, .kind = Kind::squid}.answer()), left);
    EXPECT_EQ((Board{.drift = up, .facing = left, .kind = Kind::goldfish}.answer()), up);
    EXPECT_EQ((Board{.drift = up, .facing = left, .kind = Kind::sardine}.answer()), right);
}

class ArrowSwipeTest : public GameFixture<Game> {
protected:
    ArrowSwipeTest() : GameFixture({.game = "ArrowSwipe"}) { player->startPlay(); }

    void answer(bool rightly) {
        driver.waitUntil([this] { return game.isPlaying(); });
        driver.swipe(stageCenter(), turned(game.board().answer(), rightly ? 0 : 1));
    }
};

TEST_F(ArrowSwipeTest, OneSwipeABoardCountsAndTheScoreStaysAboveZero) {
    answer(false);
    driver.swipe(stageCenter(), game.board().answer());
    driver.waitForText("-5", 0.5s);
    EXPECT_EQ(activity.score(), 0);
    for (const bool rightly : {true, true, false}) answer(rightly);
    driver.waitForText("SCORE  15", 0.5s);
}

TEST_F(ArrowSwipeTest, ASwipeInTheLastMomentStillCounts) {
    driver.wait(59.6s);
    answer(true);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(10));
}

TEST_F(ArrowSwipeTest, TheDriftingSchoolCoversTheScreenAtAllTimes) {
    for (int board = 0; board < 12; ++board) {
        driver.waitUntil([this] { return game.isPlaying(); });
        for (int frame = 0; frame < 80; ++frame) {
            Rect school = Rect::around(stageCenter(), {});
            for (const Fish* fish : driver.findAll<Fish>()) {
                school = school.united(Rect::around(fish->stageBounds().center(), {TILE_SIZE, TILE_SIZE}));
            }
            ASSERT_TRUE(school.inflated(0.01).contains(stageRect()));
            driver.step();
        }
        answer(true);
    }
}

// The title lays three panels of creatures side by side, each three cells wide and as many rows high as reach
// the middle of the screen, a creature at full size in the middle of every cell: squid facing left, goldfish
// facing up and sardines facing right.
TEST(ArrowSwipeTitle, ThreePanelsOfCreaturesFillTheUpperHalfCellByCell) {
    inTitleAtEachHeight("ArrowSwipe", [&](Driver& driver, double) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const int rows = static_cast<int>(std::ceil(scaledHeight() / 2.0 / TILE_SIZE));
        std::set<std::pair<int, int>> cells;
        for (const Fish* fish : driver.findAll<Fish>()) {
            if (!picture.contains(*fish)) continue;
            const Point at = fish->parent()->toStage(fish->position());
            const int col = static_cast<int>(at.x / TILE_SIZE);
            const int row = static_cast<int>(at.y / TILE_SIZE);
            EXPECT_NEAR(at.x, col * TILE_SIZE + TILE_SIZE / 2.0, 0.01);
            EXPECT_NEAR(at.y, row * TILE_SIZE + TILE_SIZE / 2.0, 0.01);
            const Rect unit = Rect::between(fish->parent()->toStage({}), fish->parent()->toStage({1, 1}));
            EXPECT_NEAR(unit.width, 1, 1e-9);
            EXPECT_NEAR(unit.height, 1, 1e-9);
            // Panel 0 faces left as drawn, panel 1 is turned up and panel 2 mirrored to the right.
            const int panel = col / 3;
            EXPECT_EQ(fish->scaleX(), panel == 2 ? -1 : 1) << col;
            EXPECT_EQ(fish->rotation() != 0, panel == 1) << col;
            cells.emplace(col, row);
        }
        EXPECT_EQ(std::ssize(cells), 9 * rows);
        EXPECT_EQ(cells.begin()->first, 0);
        EXPECT_EQ(cells.rbegin()->first, 8);
        EXPECT_EQ(cells.rbegin()->second, rows - 1);
    });
}

// The sea's scenery lies behind the creatures: nothing of the picture is drawn over one of them, so the
// second row shows its heads above the band where the screen is tall enough.
TEST(ArrowSwipeTitle, NothingOfTheSeaIsDrawnOverACreature) {
    inTitleAtEachHeight("ArrowSwipe", [&](Driver& driver, double) {
        const std::vector<Fish*> creatures = titlePieces<Fish>(driver);
        ASSERT_FALSE(creatures.empty());
        bool aboveOne = false;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            const bool creature = dynamic_cast<const Fish*>(child.get()) != nullptr;
            EXPECT_TRUE(creature || !aboveOne) << "drawn over the creatures: " << typeid(*child).name();
            aboveOne = aboveOne || creature;
        }
    });
}

}  // namespace
}  // namespace velko::arrowswipe
