#include <map>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/zevadavudo/Game.h"
#include "activity/thinking/zevadavudo/Pieces.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/DataError.h"

namespace velko::zevadavudo {
namespace {

/// Points along a polyline no further apart than a finger moves in a frame.
std::vector<Point> traced(const std::vector<Point>& corners, double step = DRAWING_SPEED / 30) {
    std::vector<Point> points{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Point from = corners[i - 1];
        const int parts = std::max(1, static_cast<int>(std::ceil(distance(from, corners[i]) / step)));
        for (int part = 1; part <= parts; ++part)
            points.push_back(from + (corners[i] - from) * (part / 1.0 / parts));
    }
    return points;
}

/// Gives each avatar its path, starts them and judges every frame until the board has a result.
Result walk(Board& board, const std::vector<std::vector<Point>>& paths, Seconds limit = 60s) {
    for (int i = 0; i < std::ssize(paths); ++i) {
        board.beginPath(i, paths[i].front());
        for (std::size_t k = 1; k < paths[i].size(); ++k) board.extendPath(i, paths[i][k]);
    }
    board.startWalks();
    for (Seconds time{}; time < limit; time += FRAME_TIME) {
        board.advance(FRAME_TIME);
        if (const auto result = board.judge().result) return *result;
    }
    ADD_FAILURE() << "the board never came to a result";
    return FAIL;
}

Level sample(std::string_view json) {
    return parseLevel(json);
}

// One red avatar at (2, 2), its house at (6, 2)-(7, 2), a tree at (4, 4) (counted from 1).
constexpr std::string_view ONE_RED = R"({"avatars":[["red",2,2,4,6,2]],"trees":[[4,4]]})";

TEST(ZevAdaVudoBoard, AnAvatarArrivesOnlyInItsOwnHouseAndStopsOnAnythingElse) {
    struct Case {
        const char* what;
        std::vector<Cell> via;  // stand points the path passes through, from the avatar's cell
        Result result;
        Orientation pose;
    };
    const Case cases[] = {
        {"straight home", {{1, 1}, {5, 1}}, SUCCESS, FAIL_BACK_RIGHT},
        {"into the tree", {{1, 1}, {1, 3}, {4, 3}}, FAIL, FAIL_BACK_RIGHT},
        {"short of the house", {{1, 1}, {3, 1}}, FAIL, FAIL_BACK_RIGHT},
        {"down and off the bottom of the grid", {{1, 1}, {1, 9}}, FAIL, FAIL_FRONT_LEFT},
    };
    for (const Case& c : cases) {
        Board board(20, 6);
        board.setUp(sample(ONE_RED));
        std::vector<Point> corners;
        for (const Cell cell : c.via) corners.push_back(standPoint(cell));
        EXPECT_EQ(walk(board, {traced(corners)}), c.result) << c.what;
        EXPECT_EQ(board.avatars()[0].pose, c.pose) << c.what;
    }
}

TEST(ZevAdaVudoBoard, APathOffTheGridReadsAsFreeGroundAndAOnePointPathFailsAtOnce) {
    Board board(20, 3);
    board.setUp(sample(ONE_RED));
    // The tree at row 3 (from 0) lies below this short grid: it is left out, and nothing is read there.
    EXPECT_EQ(board.at({3, 3}), Tile::empty);
    EXPECT_EQ(board.at({-1, -1}), Tile::empty);
    const Point start = standPoint({1, 1});
    // Up off the screen, along above it and down into the house.
    EXPECT_EQ(walk(board, {traced({start, {start.x, -80}, {standPoint({5, 1}).x, -80}, standPoint({5, 1})})}),
              SUCCESS);

    board.setUp(sample(ONE_RED));
    board.beginPath(0, start);
    board.startWalks();
    EXPECT_TRUE(board.avatars()[0].moveDone);
    EXPECT_EQ(board.avatars()[0].pose, IDLE_FRONT_RIGHT);
    EXPECT_EQ(board.judge().result, FAIL);
}

TEST(ZevAdaVudoBoard, AvatarsFortyEightApartCollideAndFortyNineApartDoNot) {
    for (const double gap : {48.0, 49.0}) {
        Board board(20, 10);
        board.setUp(sample(R"({"avatars":[["red",2,4,4,10,8],["yellow",6,4,4,15,8]],"trees":[]})"));
        // Red walks along the row towards yellow, who stands still, and on back again. Its first segment is
        // timed by the drawn points, not by the way from its feet: 30 units take it there in nine frames.
        const Point yellow = standPoint({5, 3});
        const Point near = yellow - Point{gap, 0};
        board.beginPath(0, near - Point{30, 0});
        board.extendPath(0, near);
        board.extendPath(0, standPoint({1, 3}));
        board.beginPath(1, yellow);
        board.startWalks();
        for (int frame = 0; frame < 9; ++frame) {
            EXPECT_FALSE(board.avatars()[0].moveDone) << gap;
            board.advance(FRAME_TIME);
            (void)board.judge();
        }
        EXPECT_EQ(board.avatars()[0].position, near);
        EXPECT_EQ(board.avatars()[0].moveDone, gap <= COLLISION_DISTANCE) << gap;
    }
}

TEST(ZevAdaVudoBoard, AHeadingHoldsWhileTheTurnsStayUnderFifteenDegrees) {
    // Each segment turns down by 10°; over four of them the path points 40° down, yet it keeps "back-right".
    std::vector<Point> points{{0, 0}};
    double angle = 0;
    for (int i = 0; i < 5; ++i, angle += 10 * PI / 180)
        points.push_back(points.back() + Point{std::cos(angle), std::sin(angle)} * 20);
    Walk walk({0, 0}, points);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(walk.heading(), BACK_RIGHT);
        walk.advance(Seconds{20 * TIME_PER_DISTANCE});
    }
    // A sharp turn down takes the front heading; level segments lean back, upright ones left.
    Walk turn({0, 0}, {{0, 0}, {20, 0}, {20, 20}, {20, 40}});
    EXPECT_EQ(turn.heading(), BACK_RIGHT);
    turn.advance(0.25s);
    EXPECT_EQ(turn.heading(), FRONT_LEFT);
}

TEST(ZevAdaVudoBoard, AWalkCarriesLeftoverTimeIntoTheNextSegment) {
    // Five-unit segments last 0.05 s, shorter than a frame: a second still covers 100 units.
    std::vector<Point> points;
    for (int i = 0; i <= 40; ++i) points.push_back({5.0 * i, 0});
    Walk walk({0, 0}, points);
    for (int frame = 0; frame < 30; ++frame) walk.advance(FRAME_TIME);
    EXPECT_NEAR(walk.position().x, 100, 1e-6);
    EXPECT_FALSE(walk.finished());
    walk.advance(1s);
    EXPECT_TRUE(walk.finished());
    EXPECT_EQ(walk.position(), (Point{200, 0}));
}

TEST(ZevAdaVudoBoard, ALevelThatBreaksTheFormIsRefused) {
    const std::string_view broken[] = {
        R"({"trees":[]})",                                   // no avatars
        R"({"avatars":[["red",2,2,4,6,2]]})",                // no trees
        R"({"avatars":[["green",2,2,4,6,2]],"trees":[]})",   // no such colour
        R"({"avatars":[["red",2,2,4,6]],"trees":[]})",       // a field short
        R"({"avatars":[["red",2,2,12,6,2]],"trees":[]})",    // no such pose
        R"({"avatars":[["red",2,2,4,6,2]],"trees":[[1]]})",  // half a cell
    };
    for (const std::string_view level : broken) EXPECT_THROW(parseLevel(level), DataError) << level;
}

class ZevAdaVudoTest : public GameFixture<Game> {
protected:
    explicit ZevAdaVudoTest(int height = 720) : GameFixture({.game = "ZevAdaVudo", .size = {1280, height}}) {}
};

class ZevAdaVudoHeights : public ZevAdaVudoTest, public testing::WithParamInterface<int> {
protected:
    ZevAdaVudoHeights() : ZevAdaVudoTest(GetParam()) {}
};

TEST_P(ZevAdaVudoHeights, EveryLevelIsAsAuthoredAndItsKeptRoutesWinItThroughTheRules) {
    struct Counts {
        int avatars, trees, rocks, walls;
    };
    constexpr Counts TABLE[] = {{1, 4, 0, 0},  {2, 3, 2, 0},  {1, 2, 1, 24}, {2, 4, 1, 24}, {1, 7, 3, 0},
                                {2, 5, 3, 17}, {2, 4, 3, 20}, {3, 4, 0, 0},  {3, 4, 1, 21}, {3, 4, 2, 34}};
    const std::vector<Level> levels = readLevels();
    ASSERT_EQ(levels.size(), std::size(TABLE));
    int avatars = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const Level& level = levels[index];
        const Counts counts = TABLE[index];
        EXPECT_EQ(std::ssize(level.avatars), counts.avatars) << index + 1;
        EXPECT_EQ(std::ssize(level.trees), counts.trees) << index + 1;
        EXPECT_EQ(std::ssize(level.rocks), counts.rocks) << index + 1;
        EXPECT_EQ(std::ssize(level.walls), counts.walls) << index + 1;
        avatars += counts.avatars;
        Board board(game.board().cols(), game.board().rows());
        board.setUp(level);
        std::vector<std::vector<Point>> paths;
        double longest = 0;
        for (int i = 0; i < std::ssize(level.avatars); ++i) {
            paths.push_back(traced(routePoints(level, i)));
            longest = std::max(longest, lengthOf(routePoints(level, i)));
        }
        EXPECT_LE(longest, 960) << index + 1;
        EXPECT_EQ(walk(board, paths), SUCCESS) << "level " << index + 1;
    }
    EXPECT_EQ(avatars, 20);
    // Level 9 puts a rock and a wall on one cell, which stops an avatar as a wall does.
    const Level& nine = levels[8];
    EXPECT_TRUE(std::any_of(nine.rocks.begin(), nine.rocks.end(), [&](Cell rock) {
        return std::find(nine.walls.begin(), nine.walls.end(), rock) != nine.walls.end();
    }));
}

TEST_P(ZevAdaVudoHeights, TheScriptedPlayerWinsEveryLevelByTouchesWithTimeToSpare) {
    player->playToTheEnd();
    const std::vector<int> scores = recordedScores();
    ASSERT_EQ(scores.size(), 1u);
    // 20 arrivals, 10 levels won and the seconds left.
    EXPECT_GT(scores[0], 20 * 5 + 10 * 50);
}

// A level's end keeps the rules' timeline: the board stands as the walks left it for two seconds after the
// last avatar has stopped, then clears with its result; the next board is built a second after the result and
// takes paths a second after that.
TEST_F(ZevAdaVudoTest, ALevelsEndRunsOnTheRulesClockFromTheLastStopToTheNextBoard) {
    const Node& pieces = *game.children().at(1);
    player->playUntil([this] { return game.board().decided(); });
    ASSERT_EQ(activity.level(), 1);
    const Seconds stop = engineTime();
    std::optional<Seconds> cleared, result, built, started;
    while (!started && engineTime() - stop < 10s) {
        driver.step();
        const Seconds now = engineTime() - stop;
        if (!cleared && pieces.children().empty()) cleared = now;
        if (!result && activity.level() == 2) result = now;
        if (cleared && !built && !pieces.children().empty()) built = now;
        if (built && game.takesPaths()) started = now;
    }
    for (const auto& [moment, when] : {std::pair{cleared, 2s}, {result, 2s}, {built, 3s}, {started, 4s}}) {
        ASSERT_TRUE(moment) << when.count();
        EXPECT_NEAR(moment->count(), when.count(), 1.5 * FRAME_TIME.count());
    }
}

TEST_F(ZevAdaVudoTest, ALostLevelCostsFiveButNotBelowZeroAndIsTriedAgain) {
    player->startPlay();
    driver.waitUntil([&] { return game.takesPaths(); });
    // A tap on the avatar is a path of one point: it fails where it stands.
    const Point avatar = game.toStage(game.board().avatars()[0].position);
    driver.tap(avatar);
    EXPECT_TRUE(game.board().decided());
    driver.waitUntil([&] { return !game.takesPaths() && game.board().avatars()[0].coords.empty(); }, 5s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    driver.waitUntil([&] { return game.takesPaths(); }, 3s);
    // The first level's route then brings its arrival and its win.
    driver.drag(1s, routePoints(game.level(), 0));
    driver.waitUntil([&] { return activity.level() == 2; }, 15s);
    EXPECT_EQ(activity.score(), 5 + 50);
}

TEST_F(ZevAdaVudoTest, AWalkUnderWayWhenTheTimeRunsOutBringsNothing) {
    player->startPlay();
    driver.waitUntil([&] { return game.takesPaths() && activity.remainedTime() <= 3; }, 200s);
    // The first level's route takes some eight seconds to walk: the clock runs out on the way.
    driver.drag(0.5s, routePoints(game.level(), 0));
    ASSERT_TRUE(game.board().walking());
    driver.waitUntil([&] { return activity.state() == BaseActivity::State::gameOver; }, 30s);
    // Long after the walk would have reached the house, nobody has judged it.
    driver.wait(10s);
    EXPECT_FALSE(game.board().decided());
    EXPECT_FALSE(game.board().avatars()[0].success);
    EXPECT_EQ(recordedScores(), std::vector<int>{BaseActivity::PATIENCE_SCORE});
}

INSTANTIATE_TEST_SUITE_P(BothHeights, ZevAdaVudoHeights, testing::Values(720, 960));

// The title's village keeps the places of its houses, trees and avatars, each at its own size, at both
// heights: a short screen cuts the tall tree's crown rather than move or shrink the village.
TEST(ZevAdaVudoTitle, HousesTreesAndAvatarsStandInTheirPlacesAtTheirOwnSize) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "ZevAdaVudo", .size = {1280, height}});
        const double ground = std::floor(height / 4);
        const std::vector<House*> houses = titlePieces<House>(driver);
        std::vector<Tree*> trees = titlePieces<Tree>(driver);
        const std::vector<Avatar*> avatars = titlePieces<Avatar>(driver);
        ASSERT_EQ(houses.size(), 3U) << height;
        ASSERT_EQ(trees.size(), 2U) << height;
        ASSERT_EQ(avatars.size(), 3U) << height;
        const Node& scene = *houses.front()->parent();
        const double scale = scene.scaleX();
        EXPECT_DOUBLE_EQ(scale, 1) << height;
        const auto expectAt = [&](const Node& piece, Point part, const std::string& what) {
            EXPECT_EQ(piece.parent(), &scene) << height << ": " << what;
            EXPECT_DOUBLE_EQ(piece.scaleX(), 1) << height << ": " << what;
            const Point middle{640, ground};
            const Point at = scene.toStage(piece.position());
            const Point want = middle + (part - middle) * scale;
            EXPECT_NEAR(at.x, want.x, 1e-6) << height << ": " << what;
            EXPECT_NEAR(at.y, want.y, 1e-6) << height << ": " << what;
        };
        const std::map<AvatarType, double> houseAt{
            {AvatarType::red, 128}, {AvatarType::yellow, 525}, {AvatarType::black, 936}};
        for (const House* house : houses)
            expectAt(*house, {houseAt.at(house->type()), ground - 64}, "a house");
        std::ranges::sort(trees, {}, [](const Tree* tree) { return tree->x(); });
        expectAt(*trees[0], {400, ground - 64}, "the first tree");
        expectAt(*trees[1], {800, ground - 64}, "the second tree");
        const std::map<AvatarType, std::pair<double, Orientation>> avatarAt{
            {AvatarType::black, {128, IDLE_FRONT_RIGHT}},
            {AvatarType::red, {640, IDLE_FRONT_RIGHT}},
            {AvatarType::yellow, {1152, FRONT_LEFT}}};
        for (const Avatar* avatar : avatars) {
            const auto& [x, pose] = avatarAt.at(avatar->type());
            expectAt(*avatar, {x, ground}, "an avatar");
            EXPECT_EQ(avatar->orientation(), pose) << height;
        }
    }
}

/// Where the meadow of play has the top of its fence and the foot of its flower beds, in its own units.
constexpr double MEADOW_FENCE_TOP = 30;
constexpr double MEADOW_BEDS_FOOT = 714;

// The tutorial draws its first board closer than play: its avatar, house and trees stand whole below the
// message band, off the quit icon and the Next arrow, and larger than in play; a tall screen shows the meadow
// round them from its fence under the band down to its flower beds at the foot.
TEST(ZevAdaVudoTutorial, TheFirstBoardStandsCloseAndWholeAndATallScreenShowsTheMeadowToItsBeds) {
    inEachTutorialScene<Game>(
        "ZevAdaVudo", {1, 2},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int /*scene*/, double height) {
            const std::optional<Rect> band = messageBand(driver, tutorial);
            ASSERT_TRUE(band.has_value());
            const Rect below = Rect::between({0, band->bottom()}, stageRect().at(BOTTOM_RIGHT));
            const std::vector<Bare> controls = tutorialControls(tutorial);
            std::vector<Rect> pieces;
            for (const Avatar* avatar : driver.findAll<Avatar>())
                if (demo.contains(*avatar)) pieces.push_back(avatar->stageBounds());
            for (const House* house : driver.findAll<House>())
                if (demo.contains(*house)) pieces.push_back(house->stageBounds());
            for (const Tree* tree : driver.findAll<Tree>())
                if (demo.contains(*tree)) pieces.push_back(tree->stageBounds());
            EXPECT_EQ(pieces.size(), 6u);
            for (const Rect& piece : pieces) {
                EXPECT_TRUE(below.contains(piece)) << piece.x << ", " << piece.y;
                for (const auto& [what, box] : {controls[0], controls[2]})
                    EXPECT_FALSE(box.intersects(piece)) << what << " over " << piece.x << ", " << piece.y;
            }
            const double scale = demo.toStage({1, 0}).x - demo.toStage({0, 0}).x;
            EXPECT_GE(scale, 1.2);
            if (height < 960) return;
            EXPECT_GE(demo.toStage({0, MEADOW_FENCE_TOP}).y, band->bottom() - 1);
            EXPECT_LE(demo.toStage({0, MEADOW_BEDS_FOOT}).y, height + 1);
        });
}

// A short screen draws the first board so close that the tutorial lays its own flowers round it: a border
// just below the band and beds at the foot of the screen, under the paths and the pieces. They take no touch,
// leave the band, the controls and every piece of the board bare in each scene, and hold nothing of the red
// that the child matches, avatar to house. A tall screen shows the meadow's own fence and beds.
TEST(ZevAdaVudoTutorial, ItsFlowerBorderLeavesTheBandTheControlsAndThePiecesBareAndBearsNoRedOfTheBoard) {
    inEachTutorialScene<Game>(
        "ZevAdaVudo", {1, 2},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int /*scene*/, double height) {
            const Image* border = pictureIn(driver, demo, "lesson_border");
            const Image* beds = pictureIn(driver, demo, "lesson_beds");
            if (height >= 960) {
                EXPECT_EQ(border, nullptr);
                EXPECT_EQ(beds, nullptr);
                return;
            }
            ASSERT_NE(border, nullptr);
            ASSERT_NE(beds, nullptr);
            const std::optional<Rect> band = messageBand(driver, tutorial);
            ASSERT_TRUE(band.has_value());
            EXPECT_NEAR(border->stageBounds().y, band->bottom(), 1);
            EXPECT_NEAR(beds->stageBounds().bottom(), height, 1);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the band", {0, 0, stageRect().width, band->bottom()}});
            for (const Avatar* avatar : driver.findAll<Avatar>())
                if (demo.contains(*avatar)) bare.push_back({"an avatar", avatar->stageBounds()});
            for (const House* house : driver.findAll<House>())
                if (demo.contains(*house)) bare.push_back({"a house", house->stageBounds()});
            for (const Tree* tree : driver.findAll<Tree>())
                if (demo.contains(*tree)) bare.push_back({"a tree", tree->stageBounds()});
            EXPECT_EQ(bare.size(), 3u + 1u + 6u);
            const Image* const flowers[] = {border, beds};
            expectBare(flowers, bare);
            // The first board's avatar and house are red: the house's roof, its eave and door, the shirt.
            const std::vector<Color> reds{0xE53935, 0xB71C1C, 0xC62828, 0xEF5350};
            for (const Image* picture : flowers) {
                EXPECT_FALSE(picture->takesTouches());
                for (const int alike : pointsNear(picture->texture(), reds, 20)) EXPECT_EQ(alike, 0);
            }
        });
}

}  // namespace
}  // namespace velko::zevadavudo
