#include "activity/imagination/dot2dot/Game.h"

#include <deque>
#include <map>
#include <vector>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"

namespace velko::dot2dot {
namespace {

using Effect = Board::Effect;

/// 4 x 3, homes at the top corners, a tree below the left one:
///   H . . H
///   T . . .
///   . . . .
const Layout SMALL =
    Layout::parse(R"({"cols": 4, "rows": 3, "startings": [[0, 0], [3, 0]], "woods": [[0, 1]]})");

/// Runs the moves on a board and gives what each did.
std::vector<Effect> play(Board& board, const std::vector<std::pair<bool, Cell>>& steps) {
    std::vector<Effect> effects;
    for (const auto& [touch, cell] : steps) effects.push_back(touch ? board.touch(cell) : board.drag(cell));
    return effects;
}

TEST(Dot2DotLayout, ReadsHomesAndTreesAsColumnAndRow) {
    EXPECT_EQ(SMALL.startings[1], (Cell{3, 0}));
    EXPECT_THAT(SMALL.woods, testing::ElementsAre(Cell{0, 1}));
    const Board board(SMALL);
    EXPECT_EQ(board.at({0, 1}), TREE_TILE);
    EXPECT_EQ(board.at({3, 0}), HOME_TILE);
    EXPECT_EQ(board.at({1, 2}), SWAMP_TILE);
    EXPECT_TRUE(Layout::parse(R"({"cols": 2, "rows": 1, "startings": [[0, 0], [1, 0]]})").woods.empty());
    for (const char* json : {R"({"cols": 2, "rows": 1, "startings": [[0, 0], [2, 0]]})",
                             R"({"cols": 2, "rows": 1, "startings": [[0, 0]]})",
                             R"({"cols": 2, "rows": 2, "startings": [[0, 0], [1, 1]], "woods": [[0, 2]]})"}) {
        EXPECT_THROW(Layout::parse(json), DataError) << json;
    }
}

TEST(Dot2DotBoard, ATouchStartsAtAHomeAndGrowsOnlyFromTheEnd) {
    Board board(SMALL);
    EXPECT_THAT(play(board, {{true, {1, 0}}, {false, {2, 0}}, {true, {0, 1}}}),
                testing::ElementsAre(Effect::wrong, Effect::none, Effect::none))
        << "swamp without a bridge is refused, and dragging from there or from a tree draws nothing";
    EXPECT_TRUE(board.paths().empty());

    EXPECT_THAT(play(board, {{true, {0, 0}},
                             {true, {0, 0}},
                             {true, {1, 0}},
                             {true, {1, 2}},
                             {false, {2, 1}},
                             {false, {1, 1}},
                             {false, {1, 1}},
                             {false, {0, 1}},
                             {false, {0, 0}}}),
                testing::ElementsAre(Effect::none, Effect::none, Effect::select, Effect::wrong, Effect::none,
                                     Effect::select, Effect::none, Effect::none, Effect::none))
        << "a diagonal, the end itself, a tree and the bridge's own home are no steps";
    EXPECT_THAT(board.paths(), testing::ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{1, 1}));
    EXPECT_EQ(board.at({1, 1}), OCCUPIED_TILE);
}

TEST(Dot2DotBoard, TouchingTheBridgeCutsItBackAndTheOtherHomeClearsIt) {
    Board board(SMALL);
    play(board, {{true, {0, 0}}, {false, {1, 0}}, {false, {1, 1}}, {false, {1, 2}}, {false, {2, 2}}});
    EXPECT_EQ(board.touch({1, 1}), Effect::select);
    EXPECT_THAT(board.paths(), testing::ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{1, 1}));
    EXPECT_EQ(board.at({1, 2}), SWAMP_TILE);
    EXPECT_EQ(board.at({2, 2}), SWAMP_TILE);
    EXPECT_EQ(board.touch({1, 1}), Effect::select) << "its last tile changes nothing";
    EXPECT_EQ(board.paths().size(), 3);

    EXPECT_EQ(board.touch({3, 0}), Effect::cleared);
    EXPECT_TRUE(board.paths().empty());
    EXPECT_EQ(board.at({1, 0}), SWAMP_TILE);
    EXPECT_EQ(board.drag({1, 0}), Effect::none) << "a new bridge needs a home first";
}

TEST(Dot2DotBoard, ABridgeThatArrivesShortIsTakenAwayAndAFullOneStands) {
    Board board(SMALL);
    play(board, {{true, {0, 0}}, {false, {1, 0}}, {false, {2, 0}}});
    EXPECT_EQ(board.drag({3, 0}), Effect::arrived);
    EXPECT_FALSE(board.drawable());
    EXPECT_EQ(board.touch({1, 0}), Effect::none) << "nothing changes while the test is pending";
    EXPECT_EQ(board.touch({0, 0}), Effect::none);
    EXPECT_EQ(board.paths().size(), 4);
    EXPECT_FALSE(board.test());
    EXPECT_TRUE(board.drawable());
    EXPECT_TRUE(board.paths().empty());
    EXPECT_EQ(board.at({2, 0}), SWAMP_TILE);

    // Starting from the second home works as well.
    play(board, {{true, {3, 0}},
                 {false, {3, 1}},
                 {false, {3, 2}},
                 {false, {2, 2}},
                 {false, {2, 1}},
                 {false, {2, 0}},
                 {false, {1, 0}},
                 {false, {1, 1}},
                 {false, {1, 2}},
                 {false, {0, 2}}});
    EXPECT_EQ(board.drag({0, 1}), Effect::none);
    EXPECT_EQ(board.touch({0, 0}), Effect::cleared) << "the far home is no neighbour of the end here";
    play(board, {{true, {0, 0}}, {false, {1, 0}}, {false, {1, 1}}, {false, {0, 1}}});
    EXPECT_EQ(board.paths().size(), 3);
}

TEST(Dot2DotBoard, TheFirstBoardHasExactlyTwoBridges) {
    const Layout first = Layout::parse(R"({"cols": 3, "rows": 3, "startings": [[0, 0], [2, 2]]})");
    int bridges = 0;
    const std::function<void(const Board&)> extend = [&](const Board& board) {
        for (const Direction direction : DIRECTIONS) {
            Board next = board;
            const Cell cell = board.paths().back().neighbor(direction);
            if (cell.col < 0 || cell.row < 0 || cell.col > 2 || cell.row > 2) continue;
            const Effect effect = next.drag(cell);
            if (effect == Effect::arrived) bridges += next.test();
            if (effect == Effect::select) extend(next);
        }
    };
    Board board(first);
    board.touch({0, 0});
    extend(board);
    EXPECT_EQ(bridges, 2);
    EXPECT_TRUE(solve(first).has_value());
}

TEST(Dot2DotBridge, StraightTilesAreBandsTurnsAreLsAndTheEndIsHalf) {
    EXPECT_TRUE(bridgePieces({{0, 0}}).empty()) << "the home where it begins has no piece";
    // Right along the top row, a turn down, and down into the end.
    EXPECT_THAT(
        bridgePieces({{0, 0}, {1, 0}, {2, 0}, {2, 1}}),
        testing::ElementsAre(Rect(96, 24, 48, 48), Rect(144, 24, 48, 48),   // straight
                             Rect(192, 24, 48, 48), Rect(240, 24, 24, 48),  // in, and on to the centre
                             Rect(216, 72, 48, 24),                         // out, down
                             Rect(216, 96, 48, 48)));                       // entry half only
    // Up and to the left: entered from below, leaving to the left.
    EXPECT_THAT(bridgePieces({{1, 2}, {1, 1}, {0, 1}}),
                testing::ElementsAre(Rect(120, 144, 48, 48), Rect(120, 120, 48, 24), Rect(96, 120, 24, 48),
                                     Rect(48, 120, 48, 48)));
}

/// The fewest tiles from the first home to the second, the first left out.
std::vector<Cell> shortestWay(const Layout& layout) {
    const Board board(layout);
    std::map<Cell, Cell> cameFrom{{layout.startings[0], layout.startings[0]}};
    std::deque<Cell> open{layout.startings[0]};
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        for (const Direction direction : DIRECTIONS) {
            const Cell next = cell.neighbor(direction);
            if (next.col < 0 || next.row < 0 || next.col >= layout.cols || next.row >= layout.rows) continue;
            if (cameFrom.contains(next) || (board.at(next) != SWAMP_TILE && next != layout.startings[1]))
                continue;
            cameFrom[next] = cell;
            open.push_back(next);
        }
    }
    std::vector<Cell> way;
    for (Cell cell = layout.startings[1]; cell != layout.startings[0]; cell = cameFrom.at(cell))
        way.push_back(cell);
    std::ranges::reverse(way);
    return way;
}

/// Lays the bridge of the board that is being played, once it takes touches.
void clearBoard(Driver& driver, const Game& game) {
    driver.waitUntil([&] { return game.isPlaying() && game.playground().board().drawable(); });
    const Layout& layout = game.playground().board().layout();
    layBridge(driver, game.playground(), layout.startings[0], solve(layout).value());
}

// The meadow's bushes and flowers keep a tile from the swamp, so that none stands on a tile to be bridged or
// beside it where it could be taken for one, and each grows whole on the screen below the dashboard. Many
// boards of every level are drawn at each height.
TEST(Dot2DotMeadow, NoPlantGrowsOnOrBesideTheSwampOrOffTheScreen) {
    inPlayAtEachHeight<Game>("Dot2Dot", [](Driver&, Game& game, double height) {
        const Rect screen = Rect::between({0, belowDashboard().y}, {1280, height});
        int plants = 0;
        for (int round = 0; round < 8; ++round) {
            for (int level = 1; level <= NO_LEVELS; ++level) {
                game.prepare(level);
                const Rect swamp = game.playground().stageBounds().inflated(TILE_SIZE - 1);
                for (const Ptr<Node>& plant : game.meadowPlants().children()) {
                    const Rect at = plant->stageBounds();
                    EXPECT_FALSE(at.intersects(swamp))
                        << "level " << level << ", a plant at " << at.x << ", " << at.y;
                    EXPECT_TRUE(screen.contains(at))
                        << "level " << level << ", a plant at " << at.x << ", " << at.y;
                    ++plants;
                }
            }
        }
        EXPECT_GT(plants, 0);
    });
}

class Dot2DotTest : public GameFixture<Game> {
protected:
    Dot2DotTest() : GameFixture({.game = "Dot2Dot"}) { player->startPlay(); }
};

TEST_F(Dot2DotTest, FiveBoardsShareOneClockAndTheSecondsLeftArePoints) {
    for (int level = 1; level <= NO_LEVELS; ++level) clearBoard(driver, game);
    driver.waitUntil([this] { return activity.score() >= 100; }, 1.5s);
    const int left = activity.remainedTime();
    EXPECT_EQ(activity.score(), 100 + left) << "at once";
    EXPECT_FALSE(driver.sees("+" + std::to_string(left)));
    driver.waitForText("+" + std::to_string(left), 1.5s);
    EXPECT_TRUE(driver.sees("LEVEL  5 / 5"));
    EXPECT_EQ(activity.remainedTime(), left);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 3s);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(100 + left));
}

TEST_F(Dot2DotTest, TheClockRunsOnBetweenBoardsAndItsEndKeepsThePointsWon) {
    clearBoard(driver, game);
    const int afterFirst = activity.remainedTime();
    driver.waitUntil([this] { return game.isPlaying() && game.playground().board().drawable(); });
    EXPECT_LE(activity.remainedTime(), afterFirst - 1) << "the pause before the next board counts";
    clearBoard(driver, game);
    driver.waitForText("LEVEL  3 / 5");
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 120s);
    EXPECT_FALSE(driver.sees("+"));
    EXPECT_THAT(recordedScores(), testing::ElementsAre(40));

    // A replay starts over at level 1 with the full clock.
    player->startPlay();
    driver.waitUntil([this] { return game.isPlaying(); });
    EXPECT_TRUE(driver.sees("LEVEL  1 / 5"));
    EXPECT_EQ(activity.remainedTime(), 120);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(game.playground().board().layout().cols, 3);
}

TEST_F(Dot2DotTest, AFinishedBridgeTakesNoTouchesUntilItIsTestedAndAShortOneGoes) {
    driver.waitUntil([this] { return game.isPlaying(); });
    const PlayGround& playground = game.playground();
    const auto tap = [&](Cell cell) { driver.tap(playground.toStage(PlayGround::centerOf(cell))); };
    const std::vector<Cell> tiles = solve(playground.board().layout()).value();
    layBridge(driver, playground, {0, 0}, tiles);
    tap(tiles[2]);
    tap({0, 0});
    EXPECT_EQ(playground.board().paths().size(), tiles.size() + 1) << "the bridge is not cut or cleared";
    driver.waitUntil([this] { return activity.score() == 20; }, 1.5s);
    EXPECT_TRUE(driver.sees("LEVEL  1 / 5")) << "the next level shows with the next board, a second later";
    driver.waitForText("LEVEL  2 / 5", 1.05s);

    // On the next board, a bridge straight to the other home leaves free tiles.
    driver.waitUntil([&] { return game.isPlaying() && playground.board().drawable(); });
    driver.sounds();
    const Board& board = playground.board();
    const auto shortcut = shortestWay(board.layout());
    layBridge(driver, playground, board.layout().startings[0], shortcut);
    driver.wait(0.6s);
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    EXPECT_TRUE(board.paths().empty());
    EXPECT_TRUE(board.drawable());
    EXPECT_EQ(activity.score(), 20);
}

// The title's swamp is a row of fourteen tiles at their own size from the left edge, its foot on the line at
// a quarter of the screen; the homes stand on the third tile from either end, each with its mole over it, the
// right one mirrored, and no bridge is laid.
TEST(Dot2DotTitle, FourteenSwampTilesFromTheLeftEdgeWithAHomeAndAMoleOnTheThirdFromEitherEnd) {
    inTitleAtEachHeight("Dot2Dot", [&](Driver& driver, double height) {
        const std::vector<Texture> swamp = textures("swamp_");
        const std::vector<Texture> work = textures("work_");
        const std::vector<Texture> bridges = textures("bridge_");
        std::vector<Rect> tiles;
        std::vector<Rect> homes;
        std::vector<const Image*> moles;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            if (!image) continue;
            const auto among = [image](const std::vector<Texture>& set) {
                return std::ranges::find(set, image->texture()) != set.end();
            };
            if (among(swamp)) tiles.push_back(image->stageBounds());
            if (image->texture() == texture("home")) homes.push_back(image->stageBounds());
            if (among(work)) moles.push_back(image);
            EXPECT_FALSE(among(bridges));
        }
        const double foot = std::floor(height / 4);
        ASSERT_EQ(tiles.size(), 14U);
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(tiles[i], Rect(TILE_SIZE * i, foot - TILE_SIZE, TILE_SIZE, TILE_SIZE)) << "tile " << i;
        }
        ASSERT_EQ(homes.size(), 2U);
        ASSERT_EQ(moles.size(), 2U);
        for (int i = 0; i < 2; ++i) {
            const Rect home(i == 0 ? 192 : 1056, foot - TILE_SIZE, TILE_SIZE, TILE_SIZE);
            EXPECT_EQ(homes[i], home);
            EXPECT_NEAR(moles[i]->stageBounds().center().x, home.center().x, 0.01);
            EXPECT_NEAR(moles[i]->stageBounds().center().y, home.center().y, 0.01);
        }
        EXPECT_GT(moles[0]->scaleX(), 0);
        EXPECT_LT(moles[1]->scaleX(), 0);
    });
}

// The meadow's things above the title's swamp row stand between the back control's corner and as much at the
// right, and the row hides at most their shadows: on the short screen they stand whole on its top, and only
// on the tall one, where the strip is high enough, a little behind it.
TEST(Dot2DotTitle, TheMeadowsThingsStandWholeAboveTheSwampsRow) {
    inTitleAtEachHeight("Dot2Dot", [&](Driver& driver, double height) {
        const double row = std::floor(height / 4) - TILE_SIZE;
        const double hidden = height <= 720 ? 0.1 : 0.25;
        const Rect area = titleArea();
        const std::vector<Texture> meadow{texture("title_tree"),      texture("title_pond"),
                                          texture("title_timber"),    texture("title_flowers"),
                                          texture("title_mushrooms"), texture("title_pine")};
        int things = 0;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            if (!image || std::ranges::find(meadow, image->texture()) == meadow.end()) continue;
            const Rect drawn = image->stageBounds();
            SCOPED_TRACE(testing::Message() << "a thing at " << drawn.x << ", " << drawn.y << ", "
                                            << drawn.width << " x " << drawn.height);
            EXPECT_GE(drawn.y, 0);
            EXPECT_LE(drawn.bottom() - row, hidden * drawn.height);
            EXPECT_GE(drawn.x, area.x);
            EXPECT_LE(drawn.right(), area.right());
            EXPECT_FALSE(image->takesTouches());
            ++things;
        }
        EXPECT_GE(things, 6);
    });
}

}  // namespace
}  // namespace velko::dot2dot

namespace velko::dot2dot {
namespace {

class Dot2DotTutorial : public GameFixture<Game> {
protected:
    Dot2DotTutorial() : GameFixture({.game = "Dot2Dot"}) {}
};

// The finished bridge clears the board, and the play button stands over its bare ground: no board of another
// level is laid there.
TEST_F(Dot2DotTutorial, TheFirstBoardIsLaidAndClearedBehindThePlayButton) {
    player->takeTutorial(2);
    auto& tutorial = *driver.find<BaseInstruction>();
    const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
    EXPECT_EQ(demo.playground().board().layout().cols, 3);
    player->takeTutorial();
    EXPECT_EQ(tutorial.scene(), 3);
    EXPECT_EQ(demo.playground().board().layout().cols, 3);
    for (const Clip* clip : driver.findAll<Clip>()) {
        EXPECT_FALSE(demo.playground().contains(*clip)) << "a swamp tile or a mole still stands on the board";
    }
    EXPECT_FALSE(tutorial.demo().takesTouches());
    EXPECT_EQ(activity.score(), 0);
}

// The first board of the tutorial is drawn nearer than in play, whole in the middle of what the message band
// leaves, at either height.
TEST(Dot2DotTutorialBoard, StandsWholeAndLargeInTheMiddleBelowTheBand) {
    inTutorialAtEachHeight("Dot2Dot", 1, [&](Driver&, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Rect board = demo.playground().stageBounds();
        const Rect room = demoArea(0);
        const int cols = demo.playground().board().layout().cols;
        EXPECT_GE(board.width / cols, 1.2 * TILE_SIZE);
        EXPECT_TRUE(room.contains(board))
            << board.x << ", " << board.y << " to " << board.right() << ", " << board.bottom();
        EXPECT_NEAR(board.center().x, room.center().x, TILE_SIZE / 2.0);
        EXPECT_NEAR(board.center().y, room.center().y, TILE_SIZE / 2.0);
    });
}

// The meadow round the tutorial's board holds its trees, flowers and mushrooms at either height, above and
// below the board on the tall screen and beside it on the short one; they stand clear of the board and its
// basin, below the band, and take no touch.
TEST(Dot2DotTutorialBoard, TheMeadowsThingsStandClearOfTheBoardBelowTheBand) {
    inTutorialAtEachHeight("Dot2Dot", 1, [&](Driver&, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Rect basin = demo.playground().stageBounds().inflated(TILE_SIZE / 4.0 * demo.scaleX());
        const Rect room = demoArea(0);
        const auto& things = demo.sceneryAtScreenSize().children();
        EXPECT_GE(things.size(), 4U);
        for (const auto& thing : things) {
            const Rect drawn = thing->stageBounds();
            EXPECT_FALSE(thing->touchable());
            EXPECT_FALSE(drawn.intersects(basin)) << drawn.x << ", " << drawn.y;
            EXPECT_TRUE(room.contains(drawn)) << drawn.x << ", " << drawn.y;
        }
    });
}

// The meadow's plants, drawn nearer with the board, stand whole below the message band in the tutorial, and
// none on one of the meadow's things.
TEST(Dot2DotTutorialBoard, TheMeadowsPlantsStandBelowTheBandAndOffItsThings) {
    inTutorialAtEachHeight("Dot2Dot", 1, [&](Driver&, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Rect room = demoArea(0);
        for (const auto& plant : demo.meadowPlants().children()) {
            const Rect drawn = plant->stageBounds();
            EXPECT_TRUE(room.contains(drawn)) << "a plant at " << drawn.x << ", " << drawn.y;
            for (const auto& thing : demo.sceneryAtScreenSize().children()) {
                EXPECT_FALSE(thing->stageBounds().intersects(drawn))
                    << "a plant at " << drawn.x << ", " << drawn.y;
            }
        }
    });
}

// The meadow's edges and its things leave bare the places of the tutorial's controls in every scene, the Next
// arrow's at the right edge from the scene's start, before it shows; the tutorial's meadow lays its rock
// lower than the play's.
TEST(Dot2DotTutorialBoard, TheMeadowsEdgesLeaveTheControlsBare) {
    inEachTutorialScene<Game>(
        "Dot2Dot", {1, 2, 3}, [](Driver&, const BaseInstruction& tutorial, const Game& demo, int, double) {
            // The quit icon stands on the message band, which covers the meadow's faint corner shade there.
            std::vector<Bare> bare = tutorialControls(tutorial);
            std::erase_if(bare, [](const Bare& place) { return place.box == QUIT_ICON; });
            ASSERT_EQ(bare.size(), 2U);
            expectBare(demo.meadow(), bare);
            for (const auto& thing : demo.sceneryAtScreenSize().children()) {
                expectBare(dynamic_cast<const Image&>(*thing), tutorialControls(tutorial));
            }
        });
}

}  // namespace
}  // namespace velko::dot2dot
