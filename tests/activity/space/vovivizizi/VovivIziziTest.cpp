#include "Player.h"
#include "activity/GameFixture.h"
#include "engine/ui/Button.h"

namespace velko::vovivizizi {
namespace {

/// A board from its rows: "." ground, "#" a hole, "r" and "g" red and green mirrors. Lasers and receivers
/// are given apart.
Layout layoutOf(const std::vector<std::string>& rows, std::vector<Laser> lasers,
                std::vector<Receiver> receivers) {
    Layout layout{.rows = static_cast<int>(rows.size()),
                  .cols = static_cast<int>(rows.front().size()),
                  .lasers = std::move(lasers),
                  .receivers = std::move(receivers)};
    for (int row = 0; row < layout.rows; ++row) {
        for (int col = 0; col < layout.cols; ++col) {
            const char mark = rows[row][col];
            if (mark == '#') layout.holes.push_back({col, row});
            if (mark == 'r') layout.mirrors.push_back({RED, {col, row}});
            if (mark == 'g') layout.mirrors.push_back({GREEN, {col, row}});
        }
    }
    return layout;
}

std::vector<Reach> reaches(const std::vector<BeamPoint>& path) {
    std::vector<Reach> kinds;
    for (const BeamPoint& point : path) kinds.push_back(point.reach);
    return kinds;
}

std::vector<Spot> spots(const std::vector<BeamPoint>& path) {
    std::vector<Spot> all;
    for (const BeamPoint& point : path) all.push_back(point.spot);
    return all;
}

using enum Reach;
using enum Side;

// A red laser on the top of the hole in the top-left corner, shooting south-east.
const Laser RED_LASER{.type = RED, .spot = {{0, 0}, up}, .heading = Heading::southEast};

TEST(VovivIziziBoard, ABeamGoesStraightOverGroundHolesAndOtherColours) {
    const Board board(layoutOf({"#...", "..#.", "...."}, {RED_LASER}, {{GREEN, {{1, 1}, right}}}));
    const auto path = board.laserPath(RED_LASER);
    EXPECT_EQ(reaches(path),
              (std::vector{start, straight, straight, straight, straight, straight, boundary}));
    EXPECT_EQ(spots(path), (std::vector<Spot>{{{0, 0}, up},
                                              {{1, 0}, left},
                                              {{1, 1}, up},
                                              {{2, 1}, left},
                                              {{2, 2}, up},
                                              {{3, 2}, left},
                                              {{3, 3}, up}}));
    EXPECT_EQ(path.back().spot.point(128), (Point{3 * 128 + 64, 3 * 128}));
}

// Each face of a mirror turns the beam back into the cell it came from, and names the point as that cell's
// edge: the table of all eight ways in.
TEST(VovivIziziBoard, AMirrorOfTheBeamsColourTurnsItBackByTheFaceItMeets) {
    struct Case {
        Laser laser;
        std::vector<std::string> rows;
        Spot turn;
        Heading after;
    };
    // The laser's hole is in the middle of a 3 x 3 grid, and the mirror beside the face that the beam meets.
    const Cell middle{1, 1};
    const std::vector<Case> cases{
        {{RED, {middle, up}, Heading::southEast}, {"...", ".#r", "..."}, {middle, right}, Heading::southWest},
        {{RED, {middle, left}, Heading::southEast},
         {"...", ".#.", ".r."},
         {middle, down},
         Heading::northEast},
        {{RED, {middle, up}, Heading::southWest}, {"...", "r#.", "..."}, {middle, left}, Heading::southEast},
        {{RED, {middle, right}, Heading::southWest},
         {"...", ".#.", ".r."},
         {middle, down},
         Heading::northWest},
        {{RED, {middle, down}, Heading::northWest},
         {"...", "r#.", "..."},
         {middle, left},
         Heading::northEast},
        {{RED, {middle, right}, Heading::northWest}, {".r.", ".#.", "..."}, {middle, up}, Heading::southWest},
        {{RED, {middle, down}, Heading::northEast},
         {"...", ".#r", "..."},
         {middle, right},
         Heading::northWest},
        {{RED, {middle, left}, Heading::northEast}, {".r.", ".#.", "..."}, {middle, up}, Heading::southEast},
    };
    for (const Case& test : cases) {
        const auto path = Board(layoutOf(test.rows, {test.laser}, {})).laserPath(test.laser);
        ASSERT_GE(path.size(), 3u);
        EXPECT_EQ(path[1].spot, test.turn.across());
        EXPECT_EQ(path[1].reach, straight);
        EXPECT_EQ(path[2].spot, test.turn);
        EXPECT_EQ(path[2].reach, reflected);
        EXPECT_EQ(path[2].heading, test.after);
        // Back in the laser's own hole, the beam goes on and leaves the grid.
        EXPECT_EQ(path.back().reach, boundary);
    }
}

TEST(VovivIziziBoard, AMirrorOfTheOtherColourStopsTheBeam) {
    const Laser green{.type = GREEN, .spot = {{0, 0}, up}, .heading = Heading::southEast};
    const auto path = Board(layoutOf({"#r.", "...", "..."}, {green}, {})).laserPath(green);
    EXPECT_EQ(reaches(path), (std::vector{start, blocked}));
    EXPECT_EQ(path.back().spot, (Spot{{1, 0}, left}));
}

// A receiver on the bottom of one cell is also the top of the cell below, and one on a mirror's face is
// reached before the mirror could turn the beam.
TEST(VovivIziziBoard, AReceiverOfTheLasersColourIsReachedUnderEitherName) {
    for (const Spot receiver :
         {Spot{{1, 1}, down}, Spot{{1, 2}, up}, Spot{{1, 1}, right}, Spot{{2, 1}, left}}) {
        const Laser laser{.type = RED, .spot = {{0, 0}, up}, .heading = Heading::southEast};
        const Board board(layoutOf({"#...", "....", "...."}, {laser}, {{RED, receiver}}));
        const auto path = board.laserPath(laser);
        const bool onTheWay = receiver == Spot{{1, 1}, right} || receiver == Spot{{2, 1}, left};
        // The beam crosses (1, 0) from its left to its bottom, and then (1, 1) from its top to its right.
        EXPECT_EQ(path.back().reach, onTheWay ? connected : boundary) << static_cast<int>(receiver.side);
    }
    const Laser laser{.type = RED, .spot = {{0, 0}, up}, .heading = Heading::southEast};
    // The mirror at (1, 1) would turn the beam at its top; the receiver there takes it.
    const Board onMirror(layoutOf({"#...", ".r..", "...."}, {laser}, {{RED, {{1, 1}, up}}}));
    EXPECT_EQ(reaches(onMirror.laserPath(laser)), (std::vector{start, straight, connected}));
    EXPECT_TRUE(onMirror.isSolved());
    // One of the other colour is passed over.
    const Board green(layoutOf({"#...", "....", "...."}, {laser}, {{GREEN, {{1, 1}, right}}}));
    EXPECT_EQ(green.laserPath(laser).back().reach, boundary);
    EXPECT_FALSE(green.isSolved());
}

TEST(VovivIziziBoard, ABoardIsSolvedOnlyWhenEveryLaserEndsOnItsColour) {
    const Laser red{.type = RED, .spot = {{0, 0}, up}, .heading = Heading::southEast};
    const Laser green{.type = GREEN, .spot = {{3, 0}, up}, .heading = Heading::southWest};
    // Red crosses the bottom of (2, 1), green the bottom of (1, 1); both cross the right of (1, 1).
    const std::vector<std::string> rows{"#..#", "....", "...."};
    const Receiver redHome{RED, {{2, 1}, down}};
    EXPECT_FALSE(Board(layoutOf(rows, {red, green}, {redHome})).isSolved());
    EXPECT_TRUE(Board(layoutOf(rows, {red, green}, {redHome, {GREEN, {{1, 1}, down}}})).isSolved());
    // Two lasers may end on one receiver, and a receiver that no beam reaches does not matter.
    const Laser second{.type = RED, .spot = {{3, 0}, up}, .heading = Heading::southWest};
    EXPECT_TRUE(
        Board(layoutOf(rows, {red, second}, {{RED, {{1, 1}, right}}, {RED, {{0, 2}, left}}})).isSolved());
}

// Four mirrors round the laser's hole send the beam round and back through the hole for ever.
TEST(VovivIziziBoard, ABeamThatComesBackToWhereItWasEndsThere) {
    const Laser laser{.type = RED, .spot = {{1, 1}, right}, .heading = Heading::southWest};
    const Board board(layoutOf({".r.", "r#r", ".r."}, {laser}, {}));
    const auto path = board.laserPath(laser);
    EXPECT_EQ(path.back().reach, looped);
    EXPECT_EQ(path.back().spot, laser.spot);
    EXPECT_LE(path.size(), 16u);
    EXPECT_FALSE(board.isSolved());
}

TEST(VovivIziziBoard, AMirrorMovesOnlyToFreeGroundOrBackToItsOwnCell) {
    Board board(layoutOf({"#r.", ".g.", "..."}, {RED_LASER}, {}));
    EXPECT_TRUE(board.canMove(0, {1, 0}));
    EXPECT_TRUE(board.canMove(0, {2, 2}));
    for (const Cell refused : {Cell{0, 0}, Cell{1, 1}, Cell{3, 0}, Cell{-1, 1}, Cell{1, 3}}) {
        EXPECT_FALSE(board.canMove(0, refused)) << refused.col << ", " << refused.row;
    }
    board.move(0, {2, 2});
    EXPECT_EQ(board.tile({1, 0}), Board::GROUND_TILE);
    EXPECT_EQ(board.tile({2, 2}), RED);
    EXPECT_EQ(board.mirrorAt({2, 2}), 0);
    EXPECT_EQ(board.tile({0, 0}), Board::HOLE_TILE);
    EXPECT_EQ(board.tile({3, 0}), Board::NOT_TILE);
}

TEST(VovivIziziBoard, ABoardThatCannotBePlayedIsRefusedAtLoad) {
    const std::string laser = R"("lasers": [[0, 0, 0, 0, 0]])";
    const std::string fine = R"({"rows": 2, "cols": 3, "holes": [[0, 0]], )" + laser +
                             R"(, "mirrors": [[1, 1, 2]], "receivers": [[0, 1, 2, 2]]})";
    const Layout layout = Layout::parse(fine);
    EXPECT_EQ(layout.mirrors.front().cell, (Cell{2, 1}));
    EXPECT_EQ(layout.receivers.front().spot, (Spot{{2, 1}, down}));
    EXPECT_EQ(layout.lasers.front().heading, Heading::southEast);
    const std::vector<std::string> refused{
        R"({"rows": 0, "cols": 3, "holes": [], "lasers": [], "mirrors": [], "receivers": []})",
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], "lasers": [], "mirrors": [], "receivers": []})",
        // The laser shoots out of its hole, not across it.
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], "lasers": [[0, 0, 0, 0, 2]], "mirrors": [], "receivers": []})",
        // Its cell is ground.
        R"({"rows": 2, "cols": 3, "holes": [], "lasers": [[0, 0, 0, 0, 0]], "mirrors": [], "receivers": []})",
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], "lasers": [[2, 0, 0, 0, 0]], "mirrors": [], "receivers": []})",
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], "lasers": [[0, 0, 0, 4, 0]], "mirrors": [], "receivers": []})",
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], )" + laser +
            R"(, "mirrors": [[0, 0, 0]], "receivers": []})",
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], )" + laser +
            R"(, "mirrors": [[0, 1, 1], [1, 1, 1]], "receivers": []})",
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], )" + laser +
            R"(, "mirrors": [[0, 2, 1]], "receivers": []})",
        R"({"rows": 2, "cols": 3, "holes": [[0, 0]], )" + laser +
            R"(, "mirrors": [], "receivers": [[0, 0, 3, 1]]})",
    };
    for (const std::string& bad : refused) {
        EXPECT_THROW(Layout::parse(bad), DataError) << bad;
    }
}

// As the data file binds "sound_wrong" and "sound_shuffle".
const std::string WRONG_SOUND = "space_beep_3";
const std::string SHUFFLE_SOUND = "space_beep_1";

class VovivIziziTest : public GameFixture<Game> {
protected:
    VovivIziziTest() : GameFixture({.game = "VovivIzizi"}) {}

    const PlayGround& playground() const { return game.playground(); }
    void waitUntilReady() {
        driver.waitUntil([this] { return isReady(game); });
    }
    /// Drags a mirror from the middle of its cell to the middle of another, or wherever the finger is told.
    void carry(Cell from, Point to) { driver.drag(0.3s, {cellOnStage(playground(), from), to}); }
    /// The board's first free ground cell, or a cell of that kind.
    std::optional<Cell> firstCell(int tile) const {
        const Board& board = playground().board();
        for (int row = 0; row < board.rows(); ++row) {
            for (int col = 0; col < board.cols(); ++col) {
                if (board.tile({col, row}) == tile) return Cell{col, row};
            }
        }
        return std::nullopt;
    }
};

TEST_F(VovivIziziTest, TheShippedGroupsAreAsLaidOut) {
    const std::vector<std::size_t> sizes{1, 3, 2, 3, 4};
    ASSERT_EQ(game.groups().size(), sizes.size());
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        EXPECT_EQ(game.groups()[level].size(), sizes[level]);
        for (const Layout& layout : game.groups()[level]) {
            EXPECT_TRUE(layout.rows >= 2 && layout.rows <= 5 && layout.cols >= 3 && layout.cols <= 7);
            EXPECT_TRUE(layout.lasers.size() == 1 || layout.lasers.size() == 2);
            EXPECT_TRUE(!layout.mirrors.empty() && layout.mirrors.size() <= 6);
            EXPECT_FALSE(Board(layout).isSolved()) << "level " << level + 1;
        }
    }
}

// Below the dashboard, the whole board with its ring of lava fits and is centred.
TEST_F(VovivIziziTest, EachBoardFitsTheScreenBelowTheDashboard) {
    for (int level = 1; level <= NO_LEVELS; ++level) {
        game.prepare(level);
        const Rect shown = playground().stageBounds();
        EXPECT_GE(shown.y, 64 - 0.5) << level;
        EXPECT_LE(shown.bottom(), scaledHeight() + 0.5) << level;
        EXPECT_NEAR(shown.center().x, 640, 0.5) << level;
        EXPECT_NEAR(shown.center().y, 64 + (scaledHeight() - 64) / 2, 1) << level;
    }
}

TEST_F(VovivIziziTest, ARefusedDropGoesBackAndAFreeOneIsRedrawn) {
    player->startPlay();
    waitUntilReady();
    const Cell home = playground().board().mirrors().front().cell;
    const Point corner = playground().mirror(0).position();
    driver.sounds();
    // Onto a hole, then off the board: back in 0.2 s, and the grid as it was.
    for (const Point away : {cellOnStage(playground(), *firstCell(Board::HOLE_TILE)), Point{4, 700}}) {
        carry(home, away);
        EXPECT_THAT(driver.sounds(), testing::Contains(WRONG_SOUND));
        EXPECT_FALSE(playground().takesTouches());
        driver.wait(PlayGround::MOVE_TIME + 0.1s);
        EXPECT_EQ(playground().mirror(0).position(), corner);
        EXPECT_EQ(playground().board().mirrors().front().cell, home);
        EXPECT_TRUE(playground().takesTouches());
    }
    // Back onto its own cell: a good drop.
    carry(home, cellOnStage(playground(), home) + Point{30, -30});
    EXPECT_THAT(driver.sounds(), testing::Contains(SHUFFLE_SOUND));
    EXPECT_EQ(playground().mirror(0).position(), corner);
    EXPECT_TRUE(playground().takesTouches());
}

// The finger, not the mirror's middle, chooses the cell: the mirror was held near its corner.
TEST_F(VovivIziziTest, TheCellUnderTheFingerTakesTheMirror) {
    player->startPlay();
    waitUntilReady();
    const Cell home = playground().board().mirrors().front().cell;
    const std::optional<Cell> free = firstCell(Board::GROUND_TILE);
    ASSERT_TRUE(free);
    const Point grip = playground().toStage({home.col * 128.0 + 10, home.row * 128.0 + 10});
    const Point target = playground().toStage({free->col * 128.0 + 118, free->row * 128.0 + 118});
    driver.drag(0.3s, {grip, target});
    EXPECT_EQ(playground().board().mirrors().front().cell, *free);
    EXPECT_EQ(playground().mirror(0).position(), (Point{free->col * 128.0, free->row * 128.0}));
}

TEST_F(VovivIziziTest, ASolvedBoardReportsASecondLaterAndPaysTheSecondsLeft) {
    player->startPlay();
    waitUntilReady();
    const std::optional<MirrorMove> move = bestMove(playground().board(), playground().layout());
    ASSERT_TRUE(move);
    auto& hands = dynamic_cast<Player&>(*player);
    hands.carry(game, *move);
    ASSERT_TRUE(playground().board().isSolved());
    EXPECT_FALSE(playground().takesTouches());
    EXPECT_EQ(
        playground().contactMovies().size(),
        std::size_t(std::ranges::count_if(
            playground().board().laserPath(playground().board().lasers().front()),
            [](const BeamPoint& point) { return point.reach == reflected || point.reach == connected; })));
    driver.wait(0.8s);
    EXPECT_EQ(activity.score(), 0);
    driver.waitUntil([this] { return activity.score() > 0; });
    const int left = activity.remainedTime();
    EXPECT_EQ(activity.score(), 100);
    EXPECT_TRUE(driver.sees("+" + std::to_string(left)));
    driver.wait(0.6s);
    EXPECT_EQ(activity.score(), 100 + left);
    EXPECT_EQ(activity.level(), 2);
    // The next board takes drags a second after the report, and its countdown of 40 s starts a second later.
    driver.wait(0.9s);
    EXPECT_TRUE(playground().takesTouches());
    driver.wait(0.6s);
    EXPECT_EQ(activity.remainedTime(), 40);
}

TEST_F(VovivIziziTest, TheLastBoardsCountDownFromAMinuteAndTheFifthEndsThePlay) {
    player->startPlay();
    player->playUntil([this] { return activity.level() == 5 && isReady(game); });
    EXPECT_EQ(activity.remainedTime(), 60);
    player->playToTheEnd();
    EXPECT_EQ(activity.level(), 5);
    ASSERT_EQ(recordedScores().size(), 1u);
    EXPECT_GT(recordedScores().front(), 500);
}

// The board was solved in the last second: it reports after the time ran out, and brings its 100 points
// without a second board, a second end or a second record.
TEST_F(VovivIziziTest, ABoardSolvedAsTheTimeRunsOutEndsThePlayOnce) {
    player->startPlay();
    waitUntilReady();
    driver.waitUntil([this] { return activity.remainedTime() == 1; });
    driver.wait(0.3s);
    const std::optional<MirrorMove> move = bestMove(playground().board(), playground().layout());
    ASSERT_TRUE(move);
    dynamic_cast<Player&>(*player).carry(game, *move);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(activity.level(), 1);
    ASSERT_EQ(recordedScores().size(), 1u);
    EXPECT_EQ(recordedScores().front(), 100);
    driver.wait(5s);
    EXPECT_EQ(recordedScores().size(), 1u);
    EXPECT_EQ(activity.level(), 1);
}

// The second board is left alone until its 40 seconds are gone: the first board's points stay.
TEST_F(VovivIziziTest, ACountdownThatRunsOutEndsThePlayWithThePointsSoFar) {
    player->playUntil([this] { return activity.level() == 2; });
    driver.wait(1s);
    const int earned = activity.score();
    EXPECT_GT(earned, 100);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 50s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(recordedScores(), std::vector{earned});
}

TEST_F(VovivIziziTest, APlayThatSolvesNothingIsRecordedWithFivePoints) {
    player->startPlay();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 40s);
    EXPECT_EQ(recordedScores(), std::vector{5});
}

// The sparks lie over the mirrors; a touch on one must reach the mirror below. Both boards of level 3 start
// with a beam turned by a mirror.
TEST_F(VovivIziziTest, TheSparksLetTouchesThroughToTheMirrors) {
    player->startPlay();
    waitUntilReady();
    game.prepare(3);
    const Board& board = playground().board();
    std::optional<Spot> turn;
    for (const Laser& laser : board.lasers()) {
        for (const BeamPoint& point : board.laserPath(laser)) {
            if (!turn && point.reach == reflected) turn = point.spot;
        }
    }
    ASSERT_TRUE(turn);
    ASSERT_FALSE(playground().contactMovies().empty());
    const Cell mirrorCell = turn->across().cell;
    const int mirror = board.mirrorAt(mirrorCell).value();
    // Just inside the mirror, and well inside the spark.
    const Point spark = turn->point(PlayGround::TILE_SIZE);
    const Point middle = cellOnStage(playground(), mirrorCell);
    const Point onSpark = playground().toStage(spark);
    const Point touch = onSpark + (middle - onSpark) * (12 / distance(middle, onSpark));
    const Cell free = *firstCell(Board::GROUND_TILE);
    driver.drag(0.3s, {touch, cellOnStage(playground(), free)});
    EXPECT_EQ(playground().board().mirrors().at(mirror).cell, free);
}

TEST_F(VovivIziziTest, TheTutorialWaitsForTheDemoToBeSolved) {
    player->takeTutorial(2);
    auto& instruction = *driver.find<BaseInstruction>();
    driver.wait(3s);
    EXPECT_FALSE(instruction.nextArrow().visible());
    player->takeTutorial();
    EXPECT_EQ(instruction.scene(), 3);
}

// The tutorial's demo is the board of level 1, laid out by the play's view exactly as in play: at its own
// size from the screen's corner.
TEST(VovivIziziTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    expectTheDemoPlaced("VovivIzizi", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::vovivizizi
