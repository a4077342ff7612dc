/*
 * Drops letter balls into a box with a physics world and checks its walls, the balls' resting
 * places, the selection and the clean-up. The fixture's callback records each wall the box asks
 * for and adds a block for it, so tests can compare both the request and the box's children. Time
 * passes only when a test steps the world, either frame by frame or until it rests.
 */
#include "activity/common/BallBox.h"

#include <algorithm>

#include "activity/common/BallPlayer.h"
#include "engine/EngineFixture.h"

namespace velko {
namespace {

constexpr double WALL = 16;
constexpr double FLOOR_Y = 600;
constexpr double RADIUS = 48;

class BallBoxTest : public EngineFixture {
protected:
    BallBoxTest() {
        box = stage.add<BallBox>(WALL, [this](BallBox& into, const Rect& wall, bool floor) {
            walls.push_back({wall, floor});
            into.add<Block>({.at = wall.origin()}, wall.size());
        });
        // The reset is what has the walls built, so the box must be reset before a ball is
        // dropped.
        box->reset(FLOOR_Y);
    }

    Ptr<LetterBall> drop(int column, std::string letter = "a") {
        const auto ball = make<LetterBall>(LetterBall::Look{.radius = RADIUS});
        ball->init(std::move(letter));
        box->drop(ball, column);
        return ball;
    }

    void settle() {
        // The limit of 600 frames ends the loop even if the balls never come to rest; the checks
        // after it then fail instead of the test hanging.
        for (int frame = 0; frame < 600 && !box->world().atRest(); ++frame) box->world().step();
    }

    Ptr<BallBox> box;
    std::vector<std::pair<Rect, bool>> walls;
};

TEST_F(BallBoxTest, BuildsItsWallsFirstAndKeepsEveryFallenBallInside) {
    ASSERT_EQ(walls.size(), BallBox::WALL_PICTURES);
    // The side walls rise from the floor to the lid, below the dashboard.
    const double lid = BallBox::top();
    EXPECT_EQ(walls[0].first, (Rect{0, lid, WALL, FLOOR_Y - lid}));
    EXPECT_EQ(walls[1].first, (Rect{1280 - WALL, lid, WALL, FLOOR_Y - lid}));
    EXPECT_EQ(walls[2].first, (Rect{0, FLOOR_Y, 1280, WALL}));
    EXPECT_TRUE(walls[2].second && !walls[0].second && !walls[1].second);

    std::vector<Ptr<LetterBall>> dropped;
    for (int round = 0; round < 3; ++round) {
        // Thirteen balls 96 wide take up 1248, just the room between the walls: 1280 - 2 * 16.
        for (int column = 0; column < 13; ++column) dropped.push_back(drop(column));
        // Gives each row time to fall clear before the next is dropped into the same columns.
        for (int frame = 0; frame < 10; ++frame) box->world().step();
    }
    settle();
    EXPECT_EQ(box->balls(), dropped);
    EXPECT_EQ(std::ssize(box->children()), BallBox::WALL_PICTURES + std::ssize(dropped));
    for (const auto& ball : dropped) {
        // A ball's centre stays a radius away from each wall, give or take a pixel: x from 63 to
        // 1217 and y down to 553.
        EXPECT_GE(ball->position().x, WALL + RADIUS - 1);
        EXPECT_LE(ball->position().x, 1280 - WALL - RADIUS + 1);
        EXPECT_LE(ball->position().y, FLOOR_Y - RADIUS + 1);
    }
    EXPECT_EQ(stillBalls(box->balls(), 0, FLOOR_Y).size(), dropped.size());
    // A band at the top leaves out those that reach into it.
    const auto belowBand = stillBalls(box->balls(), FLOOR_Y - 3 * RADIUS, FLOOR_Y);
    // The band ends at 600 - 144 = 456, and stillBalls asks for a centre more than a radius below
    // that, so y must be over 504. Balls on the floor, at about 552, pass; those stacked higher do
    // not.
    EXPECT_FALSE(belowBand.empty());
    EXPECT_LT(belowBand.size(), dropped.size());
    for (const auto& ball : belowBand) EXPECT_GT(ball->position().y, FLOOR_Y - 2 * RADIUS);
}

TEST_F(BallBoxTest, AFallingBallIsNotYetStill) {
    const auto ball = drop(4);
    for (int frame = 0; frame < 20; ++frame) box->world().step();
    // The ball is inside the range by height or on its way there, but stillBalls also wants a
    // speed below 40.
    EXPECT_TRUE(stillBalls(box->balls(), 0, FLOOR_Y).empty());
    settle();
    EXPECT_EQ(stillBalls(box->balls(), 0, FLOOR_Y), std::vector{ball});
}

TEST_F(BallBoxTest, ATapTogglesABallAndTakingItLeavesItsPicture) {
    const auto first = drop(1, "c");
    const auto second = drop(5, "a");
    const auto third = drop(9, "t");
    EXPECT_TRUE(box->toggle(*third));
    EXPECT_TRUE(box->toggle(*first));
    EXPECT_TRUE(box->toggle(*second));
    EXPECT_FALSE(box->toggle(*first));
    // The selection keeps the order of the taps, third, first, second, and closes up when the
    // first is tapped again. The list of balls keeps the order of the drops instead.
    EXPECT_EQ(box->selection(), (std::vector{third, second}));
    EXPECT_FALSE(first->selected());
    EXPECT_TRUE(second->selected() && third->selected());

    box->take(second);
    EXPECT_EQ(box->selection(), std::vector{third});
    EXPECT_EQ(box->balls(), (std::vector{first, third}));
    // A taken ball leaves the world and both lists but remains a child of the box, so its picture
    // can still be shown.
    EXPECT_EQ(second->body, nullptr);
    EXPECT_EQ(second->parent(), box.get());
    EXPECT_EQ(box->world().bodies().size(), 3);  // the walls and two balls

    box->unselectAll();
    EXPECT_TRUE(box->selection().empty());
    EXPECT_FALSE(third->selected());
}

TEST_F(BallBoxTest, AResetTakesEveryBallOutAndBuildsTheWallsAgain) {
    const auto ball = drop(2);
    box->toggle(*ball);
    walls.clear();
    box->reset(FLOOR_Y - 100);
    EXPECT_TRUE(box->balls().empty());
    EXPECT_TRUE(box->selection().empty());
    // Unlike a taken ball, one removed by a reset also loses its parent. The test's own pointer
    // keeps it alive for these checks.
    EXPECT_EQ(ball->parent(), nullptr);
    EXPECT_EQ(ball->body, nullptr);
    EXPECT_EQ(walls.size(), BallBox::WALL_PICTURES);
    EXPECT_EQ(box->children().size(), BallBox::WALL_PICTURES);
    // All the walls together form a single body.
    EXPECT_EQ(box->world().bodies().size(), 1);
    EXPECT_EQ(box->floorY(), FLOOR_Y - 100);

    // Clearing removes the walls as well, whereas a reset puts them back.
    box->clear();
    EXPECT_TRUE(box->children().empty());
    EXPECT_TRUE(box->world().bodies().empty());
}

}  // namespace
}  // namespace velko
