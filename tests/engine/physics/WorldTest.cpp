/*
 * Steps a physics world directly, frame by frame, and compares where bodies end up with what
 * simple mechanics predicts. Falling adds to y, so the top of a path is its least y. The fixture's
 * helpers add balls, walls and a floor, and run calls a hook after each step for what must hold
 * all the way. Bodies stay readable through their BodyPtr after the world has removed them or been
 * replaced.
 */
#include "engine/physics/World.h"

#include <gmock/gmock.h>

#include "engine/EngineFixture.h"

namespace velko::physics {
namespace {

constexpr double GRAVITY = 600;
constexpr double FLOOR = 500;

class WorldTest : public EngineFixture {
protected:
    BodyPtr addBall(Point at, double radius, const Material& material = {}) {
        const BodyPtr ball = world.add(BodyKind::dynamic, at);
        ball->addCircle(radius, material);
        return ball;
    }
    BodyPtr addWall(const Rect& box, const Material& material = {}) {
        const BodyPtr wall = world.add(BodyKind::fixed);
        wall->addBox(box, material);
        return wall;
    }
    BodyPtr addFloor(const Material& material = {}) { return addWall({-2000, FLOOR, 6000, 50}, material); }
    void run(
        Seconds time, const Action& afterFrame = [] {}) {
        for (int frame = 0; frame < time / FRAME_TIME; ++frame) {
            world.step();
            afterFrame();
        }
    }

    /// Fifty rows of three balls in a tube that is three balls wide, over a cup with walls 2 thick.
    std::vector<BodyPtr> pourWater() {
        // A new world for each pour lets the second start from the same state as the first. The
        // tube is 36 wide inside, from -18 to 18; the stopper holds the balls in it for 3 s before
        // they drop into the cup, whose floor is fifty triangles, each 4 wide.
        world = World({.gravity = {0, 500}, .stepsPerFrame = 2});
        for (const int x : {-20, 18}) addWall({x, -2400, 2, 2400});
        const BodyPtr stopper = addWall({-320, 0, 640, 2});
        const BodyPtr cup = world.add(BodyKind::fixed);
        for (int x = -100; x < 100; x += 4) cup->addPolygon({{x, 300}, {x + 4, 300}, {x + 4, 302}});
        cup->addBox({-102, -900, 2, 1202}).addBox({100, -900, 2, 1202});
        std::vector<BodyPtr> drops;
        for (int i = 0; i < 150; ++i) drops.push_back(addBall({-10 + i % 3 * 12, -18 - i / 3 * 12}, 6, ICE));
        run(3s);
        world.remove(*stopper);
        run(5s);
        return drops;
    }

    World world{{.gravity = {0, GRAVITY}}};
};

TEST_F(WorldTest, AFastBallDoesNotPassAThinWallWhateverItsShape) {
    std::vector<Point> manyCorners;
    for (int i = 0; i < 20; ++i)
        manyCorners.push_back({301 + std::cos(i * PI / 10), 200 * std::sin(i * PI / 10)});
    // One box wound both ways, a sliver 0.001 thick, a line with a doubled corner and an ellipse
    // of twenty corners. Unstopped, the ball would go 1000 in the half second; stopped, its centre
    // stays a radius short of the face, at 300 - 6 = 294.
    const std::vector<std::vector<Point>> walls{
        {{300, -200}, {302, -200}, {302, 200}, {300, 200}},
        {{300, 200}, {302, 200}, {302, -200}, {300, -200}},
        {{300, -200}, {300.001, 0}, {300, 200}},
        {{300, -200}, {300, -200}, {300, 200}},
        manyCorners,
    };
    for (const auto add : {&Body::addPolygon, &Body::addOutline}) {
        for (const auto& wall : walls) {
            world = World();
            (*world.add(BodyKind::fixed).*add)(wall, {});
            const BodyPtr ball = addBall({0, 0}, 6);
            ball->setVelocity({2000, 0});
            run(0.5s);
            EXPECT_NEAR(ball->position().x, 294, 1) << &wall - walls.data();
        }
    }
}

TEST_F(WorldTest, ABounceTakesTheMeanElasticity) {
    addFloor({.elasticity = 0});
    const BodyPtr ball = addBall({0, FLOOR - 416}, 16, {.elasticity = 1});
    // The ball falls 400 in about 1.15 s, so the second run sees only the rebound. At elasticity
    // 0.5 it leaves with half its speed and, as height goes with the square, rises 400 * 0.25 =
    // 100.
    run(1.3s);
    double top = FLOOR;
    run(1s, [&] { top = std::min(top, ball->position().y); });
    EXPECT_NEAR(FLOOR - 16 - top, 400 * 0.5 * 0.5, 5);
}

TEST_F(WorldTest, RollingFrictionBringsABallToRestAndItsPictureWithIt) {
    constexpr Material LAWN{.friction = 3, .rollingFriction = 3};
    addFloor(LAWN);
    const auto picture = stage.add<Block>();
    const BodyPtr ball = addBall({0, FLOOR - 16}, 16, LAWN);
    ball->carry(*picture).setVelocity({200, 0});
    // Spinning at speed over radius, the ball rolls without slipping from the start.
    ball->setAngularVelocity(200.0 / 16);
    run(4s);
    // A disc's spin adds half to its inertia.
    constexpr double DECELERATION = GRAVITY * 3 / 16 / 1.5;
    // Losing 600 * 3 / 16 / 1.5 = 75 a second, the ball stops after about 2.7 s and 267 units,
    // well within the run.
    EXPECT_NEAR(picture->x(), 200 * 200 / (2 * DECELERATION), 15);
    EXPECT_NEAR(picture->y(), FLOOR - 16, 0.5);
    EXPECT_TRUE(world.atRest());
}

TEST_F(WorldTest, NothingSnagsOnTheSeamsOfAnOutline) {
    constexpr Material GLASS{.elasticity = 0.5, .friction = 0};
    std::vector<Point> ground{{3200, 700}, {0, 700}};
    for (int x = 0; x <= 3200; x += 64) ground.push_back({x, FLOOR});
    world.add(BodyKind::fixed)->addOutline(ground, GLASS);
    const BodyPtr box = world.add(BodyKind::dynamic, {200, FLOOR});
    box->addBox({-20, -40, 40, 40}, GLASS);
    const BodyPtr ball = addBall({50, FLOOR - 16}, 16, GLASS);
    // Without friction the speed must hold, so a bump at a joint would show. The box starts 150
    // ahead at the same speed, so the two never meet, and 4 s take it 2800 on, short of the end at
    // 3200.
    for (const BodyPtr& body : {box, ball}) body->setVelocity({700, 0});
    run(4s, [&] {
        for (const BodyPtr& body : {box, ball}) ASSERT_LT(distance(body->velocity(), {700, 0}), 1);
    });
}

TEST_F(WorldTest, APileFallsAsleepAndWakesWhenABodyUnderItGoes) {
    constexpr Material FRUIT{.elasticity = 0.5};
    addFloor(FRUIT);
    for (const int x : {0, 1230}) addWall({x, -1000, 50, 1500}, FRUIT);
    std::vector<BodyPtr> pile;
    for (int i = 0; i < 100; ++i) {
        pile.push_back(addBall({200 + i % 7 * 128 + rng().below(30), -400}, 48, FRUIT));
        run(0.1s);
    }
    run(15s);
    ASSERT_TRUE(world.atRest());

    const auto lowest = std::ranges::max(pile, {}, [](const BodyPtr& ball) { return ball->position().y; });
    EXPECT_THAT(world.bodiesAt(lowest->position()), testing::ElementsAre(lowest));
    world.remove(*lowest);
    world.step();
    // Waking has to spread beyond the balls that touched the removed one, to more than half of the
    // pile.
    EXPECT_GT(std::ranges::count_if(pile, &Body::awake), 50);
    EXPECT_FALSE(lowest->awake());
}

// A wide plank that lands off the middle of a narrow post topples, unless it is kept upright.
TEST_F(WorldTest, ABodyKeptUprightDoesNotTurnWhenItLandsOffBalance) {
    addFloor();
    for (const bool upright : {false, true}) {
        const BodyPtr post = world.add(BodyKind::dynamic, {400, FLOOR - 18});
        post->addBox({-18, -18, 36, 36});
        const BodyPtr plank = world.add(BodyKind::dynamic, {440, -36});
        // The plank's middle, at 440, is 22 beyond the post's right edge at 418, so its weight
        // tips it over.
        plank->addBox({-54, -18, 108, 36});
        if (upright) plank->keepUpright();
        double turned = 0;
        run(4s, [&] { turned = std::max(turned, std::abs(plank->rotation())); });
        if (upright) {
            EXPECT_EQ(turned, 0);
        } else {
            EXPECT_GT(turned, 0.5);
        }
        world.remove(*post);
        world.remove(*plank);
    }
}

TEST_F(WorldTest, APendulumKeepsItsEnergyAndItsLengthUntilItIsCut) {
    const Point pivot{640, 100};
    const BodyPtr bob = addBall(pivot + Point{216, -36}, 60);
    world.addPivot(world.add(BodyKind::fixed), bob, pivot, 100);
    run(85s, [&] { ASSERT_NEAR(distance(bob->position(), pivot), std::hypot(216, 36), 0.5); });
    double top = FLOOR;
    // The bob was let go at rest at y 64, above the pivot, so a swing that lost energy would no
    // longer come back up to that height.
    run(5s, [&] { top = std::min(top, bob->position().y); });
    EXPECT_NEAR(top, 64, 3);

    world.removePivots(*bob);
    run(3s);
    // Still on the pivot, the bob could get no lower than about 100 + 219 = 319.
    EXPECT_GT(bob->position().y, 1000);
}

TEST_F(WorldTest, WaterNeitherJamsNorLeaksAndRunsTheSameWayTwice) {
    const std::vector<BodyPtr> first = pourWater();
    const std::vector<BodyPtr> second = pourWater();
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Point at = first[i]->position();
        // A jammed ball would be left above 100, a leaked one beside the cup or below 300.
        EXPECT_TRUE(Rect(-100, 100, 200, 200).contains(at)) << at.x << ' ' << at.y;
        EXPECT_EQ(at, second[i]->position());
    }
}

TEST_F(WorldTest, AContactHandlerMayRemoveBodiesAndAFilterLetsThemPass) {
    const BodyPtr floor = addFloor();
    const BodyPtr ghost = addBall({0, 400}, 16);
    // Both circles of this body reach the floor together. Removing it at the first contact must
    // call off the second, so the count stays 1.
    addBall({100, 400}, 16)->addCircle(16, {}, {40, 0});
    int contacts = 0;
    world.onPreSolve([&](const Body& a, const Body& b) { return &a != ghost.get() && &b != ghost.get(); });
    world.onContactBegin([&](Body& a, Body& b) {
        Body& falling = a.kind() == BodyKind::dynamic ? a : b;
        if (&falling == ghost.get()) return;
        ++contacts;
        world.remove(falling);
    });
    run(2s);
    EXPECT_EQ(contacts, 1);
    EXPECT_THAT(world.bodies(), testing::ElementsAre(floor, ghost));
    EXPECT_GT(ghost->position().y, 1000);
}

TEST_F(WorldTest, ARemovedBodyWaitsUntilItIsRestoredAndDragSlowsIt) {
    world = World({.linearDrag = 1});
    const BodyPtr stone = addBall({}, 16);
    stone->setVelocity({100, 0});
    world.clear();
    // Out of the world the stone neither moves nor loses its speed: once restored, a second of
    // drag takes 100 down to 100 / e, about 37.
    run(1s);
    EXPECT_EQ(stone->position(), Point());
    world.restore(stone);
    run(1s);
    EXPECT_NEAR(stone->velocity().x, 100 / std::numbers::e, 1);
}

}  // namespace
}  // namespace velko::physics
