/*
 * Checks a hexagon game in which the player fences in a fox with bushes, from its grid rules up to
 * whole plays. The grid tests deal boards from seeded Random, so a failing seed can be run again,
 * and hold Grid::foxTurn against a slow reference search and against Trapper's prediction. A
 * geometry test ties touch points to cells. The fixture tests drive a running Game by waits and
 * taps: accepted bushes use up the turn's allowance, the last one starts the fox's step, and a
 * step onto an edge cell is an escape.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/PlayBackdrop.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::vodudazuvozu {
namespace {

using Cells = std::vector<Cell>;

Grid gridOf(const Cells& walls) {
    Grid grid;
    for (const Cell wall : walls) grid.setWall(wall);
    return grid;
}

/// The fox's choice worked out the long way: every free edge cell searched, the cheapest taken, the first of
/// equals.
FoxTurn foxTurnByEverySearch(const Grid& grid, Cell fox) {
    // The board reads the bushes through a reference to the grid, so the grid has to outlive the
    // search.
    const WalledBoard board(COLS, ROWS, [&grid](Cell cell) { return grid.isWall(cell); });
    const AstarHexa astar(board);
    std::optional<Route> best;
    for (const Cell exit : grid.exitCandidates()) {
        std::optional<Route> route = astar.search(fox, exit);
        // The strict comparison keeps the earlier route on equal cost, so the order of
        // exitCandidates() decides ties.
        if (route && (!best || route->cost < best->cost)) best = std::move(route);
    }
    // A route can be found and still lead through a bush, so the cheapest one is checked cell by
    // cell. No route at all and a blocked cheapest route both give an empty turn.
    if (!best || std::ranges::any_of(best->cells, [&grid](Cell cell) { return grid.isWall(cell); }))
        return {};
    // Cell 0 is where the fox stands and cell 1 its next step. at() throws on a route of a single
    // cell, so callers pass a fox that is not on the edge yet.
    return {best->cells.at(1)};
}

// The board lies on the game's own paper repeated over the whole screen in its olive, under the veil.
TEST(VoduDazUvozuPlay, LiesOnThePaperRepeatedInTheGamesOlive) {
    inPlayAtEachHeight<Game>("VoduDazUvozu", [](Driver& /*driver*/, Game& /*game*/, double /*height*/) {
        expectRunningPlayBackdrop({.texture = "paper", .fit = Fit::tiled, .tint = 0x9E9313});
        // The activity's first child must hold exactly two children, so a layer added to it or
        // dropped from it fails here.
        EXPECT_EQ(runningActivity().children().front()->children().size(), 2u);
    });
}

TEST(VoduDazUvozuGrid, StartingBushesFollowTheLevelAndSpareTheFox) {
    for (int level = 1; level <= 7; ++level) {
        // Level 1 asks for 13 bushes and level 5 for 9; levels 6 and 7 show that the number stays
        // at 9 instead of sinking to 8 and 7.
        const int expected = std::max(9, 14 - level);
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Random random(seed);
            const Cells walls = startingWalls(level, random);
            const std::set<Cell> distinct(walls.begin(), walls.end());
            ASSERT_EQ(distinct.size(), walls.size());
            EXPECT_FALSE(distinct.contains(FOX_START));
            // A bush that falls on an earlier one is not listed twice, so the count may stay below
            // the expected one but not pass it.
            EXPECT_LE(std::ssize(walls), expected);
            const int onTop = static_cast<int>(std::ranges::count(walls, 0, &Cell::row));
            // Only clumps past the fifth share the top row, and only they can land on a bush already there.
            if (std::ssize(walls) < expected) {
                EXPECT_GT(onTop, 0);
            }
            for (const Cell wall : walls) EXPECT_TRUE(Grid().contains(wall));
        }
    }
}

TEST(VoduDazUvozuGrid, ClumpsPastTheFifthCrowdTheTopRow) {
    int crowded = 0;
    int placed = 0;
    constexpr int BOARDS = 100;
    for (std::uint64_t seed = 1; seed <= BOARDS; ++seed) {
        Random random(seed);
        const Cells walls = startingWalls(1, random);
        if (std::ranges::count(walls, 0, &Cell::row) > 3) ++crowded;
        placed += static_cast<int>(walls.size());
    }
    EXPECT_GT(crowded, 0);
    // Only the odd bush falls on one already there.
    EXPECT_GT(placed, 12 * BOARDS);
}

TEST(VoduDazUvozuGrid, TheFoxWeighsTheFreeEdgeCellsInItsOrder) {
    const Cells candidates = gridOf({{1, 0}, {0, 2}}).exitCandidates();
    // The order runs column by column, top cell before bottom. The bush on {1, 0} takes that cell
    // out between {0, 4} and {1, 4}.
    EXPECT_EQ(Cells(candidates.begin(), candidates.begin() + 5),
              (Cells{{0, 0}, {0, 4}, {1, 4}, {2, 0}, {2, 4}}));
    // A corner ends both a row and a column and is listed once for each.
    EXPECT_EQ(std::ranges::count(candidates, Cell{0, 0}), 2);
    EXPECT_EQ(std::ranges::count(candidates, Cell{10, 4}), 2);
    // Eleven columns give 22 entries and five rows give 10, corners counted twice. Neither bush
    // stands on a corner, so each removes a single entry.
    EXPECT_EQ(candidates.size(), 32U - 2);
}

TEST(VoduDazUvozuGrid, TheFoxTakesTheFirstOfTheNearestWaysOut) {
    struct Case {
        const char* name;
        Cells walls;
        Cell fox;
        std::optional<Cell> step;
    };
    // On the open board the fox at {5, 2} has exits two steps away in the top and the bottom row.
    // {4, 0} comes first in the candidates' order and is reached through {4, 1}. With a bush
    // there, {4, 0} is farther off, and the next in order at two steps is {4, 4}, reached through
    // {4, 3}.
    const Case cases[] = {
        {"an open board: up and to the left", {}, FOX_START, Cell{4, 1}},
        {"the upper left blocked: the first of the bottom row", {{4, 1}}, FOX_START, Cell{4, 3}},
        {"next to the edge", {}, {3, 1}, Cell{3, 0}},
        {"fenced in on all six sides",
         {{6, 2}, {5, 3}, {4, 3}, {4, 2}, {4, 1}, {5, 1}},
         FOX_START,
         std::nullopt},
        {"room to move, but none to get out",
         {{5, 3}, {4, 3}, {4, 2}, {4, 1}, {5, 1}, {7, 2}, {6, 3}, {6, 1}},
         FOX_START,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // In the last case {6, 2} is free beside the fox, but all its other neighbours are bushes,
        // so the fox gets no step although it could move.
        EXPECT_EQ(gridOf(c.walls).foxTurn(c.fox).step, c.step) << c.name;
    }
}

TEST(VoduDazUvozuGrid, AFoxWithEveryEdgeCellUnderABushIsTrapped) {
    Grid grid;
    // The qualified name is the general grid template, used here just to walk the cells; plain
    // Grid is the game's own class.
    for (const Cell cell : velko::Grid<bool>(COLS, ROWS).cells()) {
        if (Grid::isEdge(cell)) grid.setWall(cell);
    }
    EXPECT_TRUE(grid.exitCandidates().empty());
    EXPECT_TRUE(grid.foxTurn(FOX_START).trapped());
}

TEST(VoduDazUvozuGrid, TheQuickWayAgreesWithSearchingEveryEdgeCell) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        Grid grid;
        for (const Cell wall : startingWalls(1 + static_cast<int>(seed % 6), random)) grid.setWall(wall);
        for (int extra = random.between(0, 8); extra > 0; --extra) {
            const Cell cell{random.below(COLS), random.below(ROWS)};
            if (cell != FOX_START) grid.setWall(cell);
        }
        // An inner cell makes the reference route at least two cells long, which
        // foxTurnByEverySearch needs.
        const Cell fox{random.between(1, COLS - 2), random.between(1, ROWS - 2)};
        // The extra bushes spare FOX_START but not this random cell, so a seed that puts the fox
        // under a bush is passed over.
        if (grid.isWall(fox)) continue;
        const auto step = grid.foxTurn(fox).step;
        EXPECT_EQ(step, foxTurnByEverySearch(grid, fox).step) << "seed " << seed;
        // The player foresees it without a search.
        EXPECT_EQ(step, Trapper::predictedTurn(grid, fox).step) << "seed " << seed;
    }
}

TEST(VoduDazUvozuPlayGround, ATouchSelectsTheHexagonUnderIt) {
    struct Case {
        Point at;
        Cell cell;
    };
    // Odd rows stand half a cell to the right, so the cells above {3, 2} are {2, 1} and {3, 1},
    // while those above {3, 1} are {3, 0} and {4, 0}. Above the top row cellAt gives cells with
    // negative coordinates rather than the nearest real one, so a caller has to check that the
    // cell is on the board.
    const Case cases[] = {
        {PlayGround::centerOf({0, 0}), {0, 0}},
        {PlayGround::centerOf({3, 1}), {3, 1}},
        {PlayGround::centerOf({10, 4}), {10, 4}},
        // The point of the hexagon above reaches into a cell's picture.
        {PlayGround::cornerOf({3, 2}) + Point{4, 2}, {2, 1}},
        {PlayGround::cornerOf({3, 2}) + Point{170, 2}, {3, 1}},
        {PlayGround::cornerOf({3, 1}) + Point{87, 2}, {3, 1}},
        {PlayGround::cornerOf({3, 1}) + Point{4, 6}, {3, 0}},
        {PlayGround::cornerOf({3, 1}) + Point{170, 6}, {4, 0}},
        // The empty corners beside the top row's points.
        {PlayGround::cornerOf({0, 0}) + Point{4, 2}, {-1, -1}},
        {PlayGround::cornerOf({0, 0}) + Point{170, 2}, {0, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayGround::cellAt(c.at), c.cell) << c.at.x << ", " << c.at.y;
    // The width is 11.5 cells of 174: eleven columns and the half cell by which the odd rows stick
    // out.
    EXPECT_EQ(PlayGround::sizeOf(COLS, ROWS), (Size{2001, 800}));
}

TEST(VoduDazUvozuPlayer, TrapsMostFoxesOnTheGivenBoards) {
    for (const int level : {1, 5}) {
        int trapped = 0;
        constexpr int BOARDS = 30;
        for (std::uint64_t seed = 1; seed <= BOARDS; ++seed) {
            Random random(seed * 7919);
            Grid grid;
            for (const Cell wall : startingWalls(level, random)) grid.setWall(wall);
            Cell fox = FOX_START;
            Trapper trapper;
            // The first turn places BONUS_WALLS bushes before the fox moves, each later turn one.
            // The loop has to end, as each round puts a bush on a cell that was free.
            for (int bushes = Game::BONUS_WALLS;;) {
                const std::optional<Cell> bush = trapper.choose(grid, fox, bushes);
                ASSERT_TRUE(bush);
                ASSERT_FALSE(grid.isWall(*bush) || *bush == fox);
                grid.setWall(*bush);
                if (--bushes > 0) continue;
                const FoxTurn turn = grid.foxTurn(fox);
                if (turn.trapped()) ++trapped;
                // trapped() is tested first because a trapped fox has no step to dereference. A
                // step onto the edge ends the board as an escape.
                if (turn.trapped() || Grid::isEdge(*turn.step)) break;
                fox = *turn.step;
                bushes = 1;
            }
        }
        std::cout << "level " << level << ": " << trapped << " of " << BOARDS << "\n";
        // At least 20 of the 30 boards have to end with the fox trapped.
        EXPECT_GE(trapped, BOARDS * 2 / 3) << "level " << level;
    }
}

class VoduDazUvozuTest : public GameFixture<Game> {
protected:
    VoduDazUvozuTest() : GameFixture({.game = "VoduDazUvozu"}) {}

    void waitForPlayersTurn(Game& on) {
        driver.waitUntil([&on] { return on.takesBushes(); });
    }
    void tap(const Game& on, Cell cell) { driver.tap(Player::tapPoint(on.playground(), cell)); }
    /// A free cell whose bush leaves the fox's next step where it was going.
    static Cell uselessCell(const Game& on) {
        const Grid& grid = on.grid();
        const FoxTurn before = grid.foxTurn(on.mousePosition());
        for (const Cell cell : velko::Grid<bool>(COLS, ROWS).cells()) {
            if (grid.isWall(cell) || cell == on.mousePosition()) continue;
            // Each trial works on a copy, so the running game's grid stays as it is.
            Grid next = grid;
            next.setWall(cell);
            // Only the next step is compared, not the whole route, so the cell has to be looked up
            // afresh for each bush.
            if (next.foxTurn(on.mousePosition()).step == before.step) return cell;
        }
        throw std::logic_error("no useless cell");
    }
    bool promptShown() const { return driver.sees(PROMPT_TEXT); }
    /// Bushes that leave the fox's way free until it has got away.
    void letTheFoxEscape(Game& on) {
        while (on.turn() == Game::Turn::player || !Grid::isEdge(on.mousePosition())) {
            waitForPlayersTurn(on);
            tap(on, uselessCell(on));
            // After a bush that leaves others to place, bonusWalls() is still above zero and the
            // loop goes on at once; after the last one takesBushes() turns false as the fox sets
            // off.
            driver.waitUntil([&on] { return !on.takesBushes() || on.bonusWalls() > 0; });
            // The fox's position changes when its step begins, so this returns while the last step
            // is still being walked, before the escape has cost any points. Callers wait for that
            // themselves.
            if (Grid::isEdge(on.mousePosition())) break;
        }
    }

    static constexpr const char* PROMPT_TEXT = "덤불 3개를 더 놓으세요";
};

TEST_F(VoduDazUvozuTest, TheFirstTurnTakesThreeBushesAndRefusedCellsCountForNone) {
    player->startPlay();
    waitForPlayersTurn(game);
    EXPECT_TRUE(promptShown());
    tap(game, game.mousePosition());
    const Cell bush = uselessCell(game);
    tap(game, bush);
    tap(game, bush);
    // Of the three taps, the one on the fox and the second on the same bush are refused, so the
    // allowance falls from 3 to 2.
    EXPECT_EQ(game.bonusWalls(), 2);
    tap(game, uselessCell(game));
    EXPECT_EQ(game.bonusWalls(), 1);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(game.mousePosition(), FOX_START);
    tap(game, uselessCell(game));
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(game.turn(), Game::Turn::mouse);
    // The grid position is already the new cell while the picture is still walking there.
    EXPECT_NE(game.mousePosition(), FOX_START);
    EXPECT_TRUE(game.playground().fox()->isWalking());
    // Touches during the step change nothing.
    const Cell during = uselessCell(game);
    tap(game, during);
    EXPECT_FALSE(game.grid().isWall(during));
    waitForPlayersTurn(game);
    EXPECT_EQ(game.bonusWalls(), 1);
    EXPECT_FALSE(game.playground().fox()->isWalking());
    EXPECT_FALSE(promptShown());
}

TEST_F(VoduDazUvozuTest, AnEscapedFoxCostsFivePointsAboveZeroAndDealsTheLevelAgain) {
    player->startPlay();
    player->playUntil([this] { return activity.level() == 2; });
    EXPECT_EQ(activity.score(), 20);
    driver.waitForText("+20", 0.5s);
    waitForPlayersTurn(game);
    EXPECT_EQ(game.mousePosition(), FOX_START);
    letTheFoxEscape(game);
    driver.waitForText("-5", 1.5s);
    EXPECT_EQ(activity.score(), 15);
    EXPECT_EQ(activity.level(), 2);
    waitForPlayersTurn(game);
    EXPECT_EQ(game.mousePosition(), FOX_START);
    // Dealing the level again also gives back the first turn's three bushes.
    EXPECT_EQ(game.bonusWalls(), 3);
    letTheFoxEscape(game);
    // The wait covers the end of the fox's step and the new deal; without it the next call would
    // still find the fox on the edge of the old board.
    driver.wait(3s);
    letTheFoxEscape(game);
    driver.wait(3s);
    letTheFoxEscape(game);
    driver.wait(1.5s);
    // Four escapes at five points each take the 20 points down to 0.
    EXPECT_EQ(activity.score(), 0);
}

// The fox's last step is under way as the time runs out: its escape still costs its points, but nothing
// starts after it and the play is recorded once.
TEST_F(VoduDazUvozuTest, AStepUnderWayAtTheTimeOutCountsAndStartsNothing) {
    player->startPlay();
    player->playUntil([this] { return activity.level() == 2; });
    waitForPlayersTurn(game);
    while (true) {
        const Cell bush = uselessCell(game);
        Grid next = game.grid();
        next.setWall(bush);
        const FoxTurn turn = next.foxTurn(game.mousePosition());
        // Stops one tap short of the escape: a single bush is left to place, and after it the fox
        // would step onto the edge.
        if (game.bonusWalls() == 1 && turn.step && Grid::isEdge(*turn.step)) break;
        tap(game, bush);
        waitForPlayersTurn(game);
    }
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
    // The grid has not changed during the wait, so uselessCell finds the same bush that the loop
    // tried out, and the tap sends the fox to the edge.
    tap(game, uselessCell(game));
    EXPECT_TRUE(game.playground().fox()->isWalking());
    driver.waitUntil([this] { return activity.remainedTime() == 0; }, 2s);
    // The time is up but the fox is still walking, so the five points are not taken off until its
    // step ends.
    EXPECT_EQ(activity.score(), 20);
    driver.waitUntil([this] { return activity.score() == 15; }, 2s);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(15));
    // The fox still stands on the edge, which shows that no new board was dealt after the escape.
    EXPECT_TRUE(Grid::isEdge(game.mousePosition()));
    EXPECT_FALSE(game.isPlaying());
}

TEST_F(VoduDazUvozuTest, TheTutorialGoesOnAfterAnEscapeToo) {
    player->takeTutorial(2);
    BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    auto& demo = dynamic_cast<Game&>(tutorial.demo());
    waitForPlayersTurn(demo);
    EXPECT_FALSE(tutorial.nextArrow().visible());
    letTheFoxEscape(demo);
    driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); }, 2s);
    EXPECT_FALSE(demo.takesBushes());
    // The escape happened in the demo, so the activity's own score stays untouched.
    EXPECT_EQ(activity.score(), 0);
}

// The title's picture is a fresh board of the first level across the whole width: eleven by five cells,
// grown or shrunk as one to span it, its middle on the line an eighth of the way down, with the level's
// thirteen bushes and the fox on its start. The lawn it lies on is as large as the board and beneath it, so
// that only its seams and notches show the lawn.
TEST(VoduDazUvozuTitle, AFreshFirstBoardSpansTheWidthWithItsMiddleAnEighthDown) {
    inTitleAtEachHeight("VoduDazUvozu", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const PlayGround* board = driver.findIn<PlayGround>(picture);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->cols(), COLS);
        EXPECT_EQ(board->rows(), ROWS);
        const Size size = PlayGround::sizeOf(COLS, ROWS);
        const Point topLeft = board->toStage();
        // Both corners go through the board's own transform, so the checks hold whatever scale it
        // has: 2001 units shrunk to 1280 make the 800 high board about 512 high.
        const Point bottomRight = board->toStage({size.width, size.height});
        EXPECT_NEAR(topLeft.x, 0, 1);
        EXPECT_NEAR(bottomRight.x, 1280, 1);
        EXPECT_NEAR((topLeft.y + bottomRight.y) / 2, height / 8, 1);
        const Image* lawn = pictureIn(driver, picture, "title_lawn");
        ASSERT_NE(lawn, nullptr);
        // Gives a piece's index among the picture's children; the lower index is drawn first and
        // so lies beneath.
        const auto placeOf = [&picture](const Node& piece) {
            return std::ranges::distance(
                picture.children().begin(),
                std::ranges::find_if(picture.children(),
                                     [&piece](const Ptr<Node>& each) { return each.get() == &piece; }));
        };
        EXPECT_LT(placeOf(*lawn), placeOf(*board)) << "the lawn lies over the board";
        const Rect lawnBox = lawn->stageBounds();
        EXPECT_NEAR(lawnBox.x, topLeft.x, 1);
        EXPECT_NEAR(lawnBox.y, topLeft.y, 1);
        EXPECT_NEAR(lawnBox.right(), bottomRight.x, 1);
        EXPECT_NEAR(lawnBox.bottom(), bottomRight.y, 1);
        const Texture bush = texture("wall_tile");
        int bushes = 0;
        for (const Image* image : driver.findAll<Image>()) {
            // findAll searches the whole screen, so only images inside the board are counted.
            if (board->contains(*image) && image->texture() == bush) ++bushes;
        }
        EXPECT_EQ(bushes, 13);
        ASSERT_NE(board->fox(), nullptr);
        const Point fox = board->fox()->toStage();
        EXPECT_NEAR(fox.x, board->toStage(PlayGround::centerOf(FOX_START)).x, 0.01);
        EXPECT_NEAR(fox.y, board->toStage(PlayGround::centerOf(FOX_START)).y, 0.01);
    });
}

}  // namespace
}  // namespace velko::vodudazuvozu
