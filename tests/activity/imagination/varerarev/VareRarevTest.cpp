#include "activity/imagination/varerarev/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

namespace velko::varerarev {
namespace {

constexpr Reach REACH{68, 68};

Level level(std::string_view json, int number = 1) {
    return Level::parse(Json::parse(json), number);
}

/// Frames until the run ends, or the last moment after `frames`.
Moment walk(Field& field, int frames = 600) {
    for (int frame = 0; frame < frames; ++frame) {
        const Moment moment = field.step();
        if (field.isOver()) return moment;
    }
    return {};
}

TEST(VareRarevField, TheHeroFailsAtTheEdgeAsSoonAsItsFrontReachesIt) {
    Field field(
        level(R"({"rows": 1, "cols": 3, "hero": [0, 0, 1], "tubes": [], "exit": [0, 2], "stars": []})"),
        REACH);
    Field west(
        level(R"({"rows": 1, "cols": 3, "hero": [0, 1, 3], "tubes": [], "exit": [0, 2], "stars": []})"),
        REACH);
    // From the middle of the first cell at 64, 12 a frame: the front, 68 ahead, passes 128 in the first
    // frame.
    EXPECT_EQ(field.step().what, Moment::What::moved);
    EXPECT_EQ(field.hero().cell, (Cell{1, 0}));
    // The middle of the middle cell is at 192; the front passes 0 when the middle is below 68.
    int frames = 0;
    while (!west.isOver()) {
        ++frames;
        west.step();
    }
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(west.hero().position.x, 72);
}

TEST(VareRarevField, TheExitNeedsTheKeyOverGroundButNotFromATube) {
    const auto run = [](std::string_view json) {
        Field field(level(json), REACH);
        return walk(field).what;
    };
    using enum Moment::What;
    // Over ground: locked, and open once the key is taken on the way.
    EXPECT_EQ(run(R"({"rows": 2, "cols": 4, "hero": [0, 0, 1], "tubes": [], "exit": [0, 3], "stars": [],
        "key": [1, 0]})"),
              fail);
    EXPECT_EQ(run(R"({"rows": 2, "cols": 4, "hero": [0, 0, 1], "tubes": [], "exit": [0, 3], "stars": [],
        "key": [0, 2]})"),
              success);
    // Out of a tube's open end: no key is needed, but an end that opens onto the key fails.
    EXPECT_EQ(
        run(R"({"rows": 3, "cols": 3, "hero": [0, 0, 1], "tubes": [[0, 1, 1]], "exit": [2, 2], "stars": [],
        "key": [2, 0]})"),
        success);
    EXPECT_EQ(
        run(R"({"rows": 3, "cols": 3, "hero": [0, 0, 1], "tubes": [[0, 1, 1]], "exit": [2, 0], "stars": [],
        "key": [2, 2]})"),
        fail);
}

TEST(VareRarevField, ASpringThrowsBackOnlyAHeroThatMeetsItHeadOn) {
    Field back(level(R"({"rows": 1, "cols": 4, "hero": [0, 1, 1], "tubes": [], "exit": [0, 0], "stars": [],
        "springs": [[0, 3, 3]]})"),
               REACH);
    Moment moment = back.step();
    while (moment.what == Moment::What::moved) moment = back.step();
    EXPECT_EQ(moment.what, Moment::What::bounced);
    EXPECT_EQ(moment.index, 0);
    EXPECT_EQ(back.hero().heading, Side::left);
    const Point turnedAt = back.hero().position;
    back.step();
    EXPECT_EQ(back.hero().position.x, turnedAt.x - 12) << "it turns without moving, then walks back";
    EXPECT_EQ(walk(back).what, Moment::What::success);

    Field side(level(R"({"rows": 1, "cols": 4, "hero": [0, 1, 1], "tubes": [], "exit": [0, 0], "stars": [],
        "springs": [[0, 3, 0]]})"),
               REACH);
    EXPECT_EQ(walk(side).what, Moment::What::fail);
}

TEST(VareRarevField, ATubeTakesTheHeroInAtEitherEndAndTurnsItAtItsBendWithoutOvershooting) {
    // A corner: in at its left end, out at its bottom, and it fails against its wall.
    const Level corner =
        level(R"({"rows": 4, "cols": 4, "hero": [0, 0, 1], "tubes": [[0, 1, 1]], "exit": [3, 2],
        "stars": []})");
    Field field(corner, REACH);
    EXPECT_EQ(field.kind({2, 1}), Kind::tube);
    std::vector<Point> turns;
    for (int frame = 0; frame < 300 && !field.isOver(); ++frame) {
        const Point before = field.hero().position;
        if (field.step().what == Moment::What::turned) {
            turns.push_back(field.hero().position);
            EXPECT_EQ(field.hero().position, before) << "a turn takes its frame";
        }
    }
    ASSERT_EQ(turns.size(), 1);
    EXPECT_LT(std::abs(turns[0].x - 320), 6);
    EXPECT_EQ(turns[0].y, 64);
    EXPECT_EQ(field.hero().heading, Side::down);

    Field wall(level(R"({"rows": 4, "cols": 4, "hero": [2, 2, 0], "tubes": [[0, 1, 1]], "exit": [0, 0],
        "stars": []})"),
               REACH);
    EXPECT_EQ(walk(wall).what, Moment::What::success) << "up into the bottom end, out of the left one";
    Field side(level(R"({"rows": 4, "cols": 4, "hero": [2, 1, 0], "tubes": [[0, 1, 1]], "exit": [0, 0],
        "stars": []})"),
               REACH);
    EXPECT_EQ(walk(side).what, Moment::What::fail) << "into its wall from below";
}

TEST(VareRarevField, AStarIsTakenWhenTheMiddleOfTheHeroReachesItsCell) {
    Field field(
        level(R"({"rows": 1, "cols": 4, "hero": [0, 0, 1], "tubes": [], "exit": [0, 3], "stars": [[0, 1]]})"),
        REACH);
    Moment moment;
    while ((moment = field.step()).what == Moment::What::moved) continue;
    EXPECT_EQ(moment.what, Moment::What::star);
    EXPECT_GT(field.hero().position.x + 12, 128);
    EXPECT_TRUE(field.isStarTaken(0));
    EXPECT_EQ(field.kind({1, 0}), Kind::empty);
}

TEST(VareRarevField, ATubeShiftsOntoGroundOnlyAndNeverWhileTheHeroIsInIt) {
    // The hero walks up into the corner's bottom end.
    Field field(level(R"({"rows": 5, "cols": 5, "hero": [3, 2, 0], "tubes": [[0, 1, 1]], "exit": [4, 4],
        "stars": [[0, 4]], "blocks": [[1, 1]]})"),
                REACH);
    ASSERT_TRUE(field.pick(0));
    EXPECT_EQ(field.kind({1, 0}), Kind::empty) << "a held tube's cells are ground";
    EXPECT_FALSE(field.shift(0, {2, 0})) << "onto the star";
    EXPECT_EQ(field.kind({1, 0}), Kind::tube);
    ASSERT_TRUE(field.pick(0));
    EXPECT_FALSE(field.shift(0, {-1, 1})) << "onto the block";
    ASSERT_TRUE(field.pick(0));
    EXPECT_FALSE(field.shift(0, {0, -1})) << "past the edge";
    for (int frame = 0; frame < 20 && !field.lockedTube(); ++frame) field.step();
    ASSERT_EQ(field.lockedTube(), 0);
    EXPECT_FALSE(field.pick(0)) << "the hero is inside";
}

// The hero stands on ground that a tube is laid onto: it runs on through the tube where the tube opens
// ahead of it, and fails where it meets a wall.
TEST(VareRarevField, ATubeLaidOntoTheHeroLetsItRunOnOnlyWhereItOpensAhead) {
    const auto laid = [](Cell tubeAt) {
        Field field(level(R"({"rows": 5, "cols": 5, "hero": [1, 1, 1], "tubes": [[3, 3, 0]], "exit": [4, 0],
            "stars": []})"),
                    REACH);
        EXPECT_TRUE(field.pick(0));
        EXPECT_TRUE(field.shift(0, tubeAt - field.tubes()[0].cell));
        EXPECT_EQ(field.kind(field.hero().cell), Kind::tube);
        return field;
    };
    // The hero's cell is the corner's last, which runs left and right: out of its open end, onto ground.
    Field straight = laid({0, 1});
    EXPECT_EQ(straight.lockedTube(), 0);
    EXPECT_EQ(straight.step().what, Moment::What::moved);
    EXPECT_EQ(straight.hero().cell, (Cell{2, 1}));
    EXPECT_EQ(straight.lockedTube(), std::nullopt);
    // Here it is the corner's first, which runs up and down.
    Field wall = laid({1, 0});
    EXPECT_EQ(wall.step().what, Moment::What::fail);
}

class VareRarevRecorded : public GameFixture<Game> {
protected:
    VareRarevRecorded() : GameFixture({.game = "VareRarev"}) {}
};

TEST_F(VareRarevRecorded, LevelsStartOnAnEndlessRoundAndTheirRecordedDragsLeadTheHeroOut) {
    const Reach reach = game.playground().hero().reach();
    EXPECT_EQ(reach.across, 68);
    EXPECT_EQ(reach.upDown, 68);
    ASSERT_EQ(game.levels().size(), SOLUTIONS.size());
    for (const Level& level : game.levels()) {
        SCOPED_TRACE("level " + std::to_string(level.number));
        Field field(level, reach);
        EXPECT_EQ(runOut(field, 20000), Run::loops);
        const std::vector<Step>& steps = SOLUTIONS[level.number - 1];
        std::size_t next = 0;
        Moment moment;
        for (int frame = 0; frame < 9000 && !field.isOver(); ++frame) {
            if (next < steps.size() && frame % 2 == 0 && isDue(field, steps, next)) {
                ASSERT_TRUE(shiftTo(field, steps[next++]));
            }
            moment = field.step();
        }
        EXPECT_EQ(next, steps.size());
        EXPECT_EQ(moment.what, Moment::What::success);
    }
}

class VareRarevLevels : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    VareRarevLevels() : GameFixture({.game = "VareRarev", .size = {1280, GetParam()}}) {}
};

TEST_P(VareRarevLevels, AreAllWonByTouchesAndTheLastEarnsItsPointsTwice) {
    player->playToTheEnd();
    EXPECT_GT(activity.remainedTime(), 0) << "the play ended with its last level";
    EXPECT_EQ(activity.level(), 8);
    const int score = recordedScores().front();
    EXPECT_GE(score, 9 * 20);
    EXPECT_EQ((score - 9 * 20) % 5, 0) << "the rest is stars";
}

INSTANTIATE_TEST_SUITE_P(, VareRarevLevels, testing::Values(720, 960));

class VareRarevTest : public GameFixture<Game> {
protected:
    VareRarevTest() : GameFixture({.game = "VareRarev"}) { player->startPlay(); }
};

TEST_F(VareRarevTest, AFailedRunCostsFivePointsAndTheBoardComesBackAsItBegan) {
    driver.waitUntil([this] { return game.isPlaying(); });
    const PlayGround& playground = game.playground();
    // The top right corner moves down out of the hero's way, and the hero runs off the board.
    drag(driver, playground, 1, {10, 2});
    EXPECT_EQ(playground.field().tubes()[1].cell, (Cell{10, 2}));
    driver.waitForText("-5", 10s);
    EXPECT_EQ(activity.score(), 0);
    driver.wait(2.1s);
    EXPECT_EQ(playground.field().tubes()[1].cell, (Cell{10, 1}));
    EXPECT_TRUE(playground.takesTouches());
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(VareRarevTest, ADragMovesByWholeCellsRoundedUpwardsAndOnlyOnce) {
    driver.waitUntil([this] { return game.isPlaying(); });
    const PlayGround& playground = game.playground();
    // By the first cell of the bottom left corner, wherever it stands.
    const auto tryDrag = [&](const std::vector<double>& xs) {
        const Point from = PlayGround::centerOf(playground.field().tubes()[2].cell);
        driver.down(playground.toStage(from));
        for (const double x : xs) driver.move(playground.toStage(from + Point{x, 0}));
        driver.up();
        return playground.field().tubes()[2].cell;
    };
    EXPECT_EQ(tryDrag({63.5}), (Cell{1, 6}));
    EXPECT_EQ(tryDrag({64.5, 200, 400}), (Cell{2, 6})) << "one jump a drag";
    EXPECT_EQ(tryDrag({-64.5}), (Cell{2, 6}));
    EXPECT_EQ(tryDrag({-65.5}), (Cell{1, 6}));
    EXPECT_EQ(tryDrag({260}), (Cell{3, 6})) << "two cells at once";
}

TEST_F(VareRarevTest, TheClockRunningOutHaltsTheHeroWhereItIs) {
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 300s);
    driver.wait(1.2s);
    const Point halted = game.playground().hero().position();
    driver.wait(1s);
    EXPECT_EQ(game.playground().hero().position(), halted);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(5));
}

}  // namespace
}  // namespace velko::varerarev

namespace velko::varerarev {
namespace {

// The title's two springs stand on the line 64 above the quarter, throwing inwards at x 64 and 1216, and the
// orange rolls between them on that line, heading right as it starts; the lane holds no stars or tube pieces
// of play.
TEST(VareRarevTitle, TheSpringsAndTheOrangeStandOnTheirLine) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "VareRarev", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const double line = std::floor(height / 4) - 64;
        std::vector<Spring*> springs = titlePieces<Spring>(driver);
        ASSERT_EQ(springs.size(), 2U) << height;
        std::ranges::sort(springs, {}, [](const Spring* spring) { return spring->x(); });
        EXPECT_EQ(springs[0]->position(), (Point{64, line})) << height;
        EXPECT_EQ(springs[1]->position(), (Point{1216, line})) << height;
        std::vector<Hero*> heroes = titlePieces<Hero>(driver);
        ASSERT_EQ(heroes.size(), 1U) << height;
        EXPECT_EQ(heroes[0]->heading(), Side::right) << height;
        EXPECT_NEAR(heroes[0]->y(), line, 1e-6) << height;
        const double w = std::floor(heroes[0]->width() / 2);
        for (int look = 0; look < 20; ++look) {
            EXPECT_GE(heroes[0]->x(), 128 + w - 1e-6) << height;
            EXPECT_LE(heroes[0]->x(), 1152 - w + 1e-6) << height;
            EXPECT_NEAR(heroes[0]->y(), line, 1e-6) << height;
            driver.wait(0.25s);
        }
        for (const Star* star : driver.findAll<Star>()) EXPECT_FALSE(picture.contains(*star)) << height;
        for (const Tube* tube : driver.findAll<Tube>()) EXPECT_FALSE(picture.contains(*tube)) << height;
    }
}

// Arches of the play's tubes stand above the orange's way at both heights, with a crate, the key and two
// stars between them: all whole on the screen, clear of the rolling orange and of the springs, and drawn
// behind them.
TEST(VareRarevTitle, TheTubesAndThingsStandClearAboveTheOrangesWay) {
    const std::vector<std::pair<std::string, std::size_t>> things{
        {"tube_4", 3}, {"block", 1}, {"key", 1}, {"title_star", 2}};
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "VareRarev", .size = {1280, height}});
        const Node& stage = engine().stage();
        const Hero& hero = *titlePieces<Hero>(driver).at(0);
        Rect rolling;
        for (const Ptr<Node>& clip : hero.children()) {
            if (clip->visible()) rolling = clip->boundsIn(stage);
        }
        ASSERT_GT(rolling.height, 0) << height;
        const Node& picture = driver.find<BaseTitle>()->picture();
        const auto depth = [&picture](const Node& node) {
            return std::ranges::find_if(picture.children(),
                                        [&node](const Ptr<Node>& child) {
                                            return child.get() == &node || child->contains(node);
                                        }) -
                   picture.children().begin();
        };
        for (const auto& [name, count] : things) {
            const std::vector<Rect> boxes = titleDrawings(driver, name);
            ASSERT_EQ(boxes.size(), count) << name << " " << height;
            for (const Rect& box : boxes) {
                EXPECT_GE(box.y, 0) << name << " " << height;
                EXPECT_LE(box.bottom(), rolling.y) << name << " " << height;
                EXPECT_GE(box.x, 128) << name << " " << height;
                EXPECT_LE(box.right(), 1152) << name << " " << height;
            }
            for (const Image* image : titlePieces<Image>(driver)) {
                if (image->texture() != texture(name)) continue;
                for (const Spring* spring : titlePieces<Spring>(driver))
                    EXPECT_LT(depth(*image), depth(*spring)) << name << " " << height;
                EXPECT_LT(depth(*image), depth(hero)) << name << " " << height;
            }
        }
    }
}

// The tutorial's demo is the play's view at its own size from the top-left corner, its board where the play
// lays it; the band lies over the top of the board.
TEST(VareRarevTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    expectTheDemoPlaced("VareRarev", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::varerarev
