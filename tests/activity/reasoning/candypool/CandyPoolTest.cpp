/*
 * Checks the stone physics on a bare Table, the scripted player's planning on a fixed layout, and
 * the rules of the whole game through a driver. The fixture starts play before each of its tests,
 * which then tap the stage and read the table, score, trial and level. Shots are refused while a
 * board is ending or being dealt, so the tests wait for the game to be ready before they tap.
 * Boards differ from deal to deal, so tests that need a certain position search or play for it.
 */
#include "activity/reasoning/candypool/Game.h"

#include <optional>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::candypool {
namespace {

using testing::ElementsAre;

// Rounds to the nearest cell, counted from the centre of cell (0, 0), so a small drift in a body's
// position does not change its cell.
Cell cellOf(const physics::BodyPtr& body) {
    const Point offset = body->position() - Game::pointOf({0, 0});
    return {static_cast<int>(std::lround(offset.x / TILE_SIZE)),
            static_cast<int>(std::lround(offset.y / TILE_SIZE))};
}

TEST(CandyPoolTable, AStoneLeavesOverTheRightAndBottomEdgesButNotOnTheLeftOrTop) {
    const Rect board{0, 0, 500, 300};
    const struct {
        Point at;
        bool leaves;
    } cases[] = {{{0, 150}, false}, {{250, 0}, false}, {{500, 150}, true}, {{250, 300}, true}};
    // The black stone's centre lies exactly on an edge, and nothing is shot: a single step must
    // decide whether it leaves. At x = 500 or y = 300 it is out, at x = 0 or y = 0 still in.
    for (const auto& [at, leaves] : cases) {
        Table table(board);
        table.placeWhite({250, 150});
        table.addBlack(at);
        const std::vector<Exit> exits = table.step();
        EXPECT_EQ(exits.size(), leaves ? 1 : 0) << at.x << " " << at.y;
        EXPECT_EQ(table.blacksLeft(), leaves ? 0 : 1);
    }
}

TEST(CandyPoolTable, DragTakesANinthOfTheSpeedEachSecondFrameByFrameAndSlowAxesStop) {
    Table table({0, 0, 2000, 2000});
    table.placeWhite({1000, 1000});
    // The second speed is below 1, so that axis must stand still after one step, while the first
    // only slows from 300 to 291.
    table.shoot({300, 0.9});
    table.step();
    EXPECT_NEAR(table.white()->velocity().x, 300 * (1 - 0.9 / 30), 0.01);
    EXPECT_EQ(table.white()->velocity().y, 0);
    int frames = 0;
    while (!table.atRest() && frames < 1000) {
        table.step();
        ++frames;
    }
    // 300 × 0.97^n falls below 1 after 188 frames.
    EXPECT_NEAR(frames, 187, 2);
    EXPECT_TRUE(table.whiteOnBoard());
}

// The board of seed 84 at 720: a fixed stone stands between the white stone and both black ones, in one row.
TEST(CandyPoolPlayer, MovesTheWhiteStoneAsideWhereAFixedOneStandsInItsWay) {
    const Rect screen{0, 0, 1280, 720};
    const Layout layout{.board = {100, 114, 21 * TILE_SIZE, 11 * TILE_SIZE},
                        .white = Game::pointOf({8, 6}),
                        .blacks = {Game::pointOf({15, 6}), Game::pointOf({17, 6})},
                        .fixed = {Game::pointOf({13, 6})}};
    // The fixed stone in column 13 shuts off the row from column 8 to the black stones in columns
    // 15 and 17.
    ASSERT_FALSE(planShot(layout, screen).clears());
    const std::optional<Shot> detour = planDetour(layout, screen);
    ASSERT_TRUE(detour);
    EXPECT_FALSE(detour->whiteOut);
    EXPECT_TRUE(detour->blacksOut > 0 || planShot(detour->after, screen).clears());
    EXPECT_TRUE(tryShot(layout, givingUp(layout, screen)).whiteOut);
}

class CandyPoolTest : public GameFixture<Game> {
protected:
    CandyPoolTest() : GameFixture({.game = "CandyPool"}) { player->startPlay(); }

    void waitForShot() {
        // Both conditions count: the game must accept a shot, and no stone may still be rolling
        // from the last one.
        driver.waitUntil([this] { return game.takesShot() && game.table().atRest(); });
    }
    /// Sends the white stone off the board's left edge, where no other stone lies.
    void loseTheWhiteStone() {
        // Waiting here lets calls follow one another: the second waits for the next deal. The
        // touch is at the stone's own height, so the shot runs level to the left.
        waitForShot();
        driver.tap(game.toStage({0, game.table().white()->position().y}));
    }
};

TEST(CandyPoolBoard, ItsFrameRunsEvenlyRoundThePaperAtEachHeight) {
    inPlayAtEachHeight<Game>("CandyPool", [](Driver&, const Game& game, double) {
        const Rect paper = game.table().board();
        const Rect frame = game.frame().boundsIn(game);
        // The left margin is the measure for the other three sides.
        const double margin = paper.x - frame.x;
        EXPECT_GT(margin, 0);
        EXPECT_DOUBLE_EQ(paper.y - frame.y, margin);
        EXPECT_DOUBLE_EQ(frame.right() - paper.right(), margin);
        EXPECT_DOUBLE_EQ(frame.bottom() - paper.bottom(), margin);
        EXPECT_LE(frame.bottom(), scaledHeight());
        EXPECT_FALSE(game.frame().takesTouches());
    });
}

TEST_F(CandyPoolTest, EachLevelDealsOneBlackStoneMoreThanItsNumberAndAsManyFixedOnes) {
    std::set<int> whiteCols;
    // Each of the five levels is dealt 24 times, so that the ranges below are tried on many
    // boards.
    for (int deal = 0; deal < 120; ++deal) {
        const int level = 1 + deal % 5;
        game.prepare(level);
        const Table& table = game.table();
        EXPECT_EQ(table.blacksLeft(), level + 1);
        EXPECT_EQ(table.fixed().size(), level);
        const Cell white = cellOf(table.white());
        EXPECT_GE(white.col, 2);
        EXPECT_LE(white.col, 8);
        whiteCols.insert(white.col);
        std::vector<Cell> cells{white};
        for (const auto& body : table.blacks()) cells.push_back(cellOf(body));
        for (const auto& body : table.fixed()) cells.push_back(cellOf(body));
        // Starts at 1 because cells[0] is the white stone, which has its own range of columns.
        for (std::size_t index = 1; index < cells.size(); ++index) {
            EXPECT_GE(cells[index].col, 10);
            EXPECT_LE(cells[index].col, 18);
        }
        for (const Cell cell : cells) {
            EXPECT_GE(cell.row, 2);
            EXPECT_LE(cell.row, game.rows() - 3);
            // Each cell finds itself once, so a count of 2 would mean two stones dealt onto one
            // cell.
            EXPECT_EQ(std::ranges::count(cells, cell), 1);
        }
    }
    EXPECT_TRUE(whiteCols.contains(8)) << "of 21 columns, the white stone may start in the eighth";
}

TEST_F(CandyPoolTest, EveryShotCostsTwoEvenOneThatMovesNothingAndTheScoreMayFallBelowNothing) {
    waitForShot();
    // A touch on the stone's own centre gives a shot of no length, which still costs two.
    driver.tap(game.toStage(game.table().white()->position()));
    EXPECT_EQ(activity.score(), -2);
    driver.waitForText("-2", 0.1s);
    driver.step();
    EXPECT_TRUE(game.takesShot());
    EXPECT_TRUE(driver.sees("MOVES  1"));
}

TEST_F(CandyPoolTest, ALostLevelCostsATrialDealsAFullBoardAgainAndCountsItsShotsAfresh) {
    loseTheWhiteStone();
    driver.wait(1.5s);
    driver.tap(stageCenter());  // between the exit and the next board: no shot
    EXPECT_EQ(activity.score(), -2);
    driver.waitUntil([this] { return game.takesShot(); });
    EXPECT_EQ(activity.trial(), 2);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(game.table().blacksLeft(), 2);
    EXPECT_TRUE(driver.sees("MOVES  0"));

    // These use up the second and third trials; each call first waits for a fresh board.
    loseTheWhiteStone();
    loseTheWhiteStone();
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

// A level's end keeps the rules' timeline, whether the white stone or the last black one decides it: from the
// deciding exit the stones stand for a second, the board then stands empty until the next deal two seconds
// later, the result coming between, and the new board takes shots a second after its deal.
TEST_F(CandyPoolTest, ALevelsEndRunsOnTheRulesClockFromTheDecidingExitToTheNextShot) {
    struct Moments {
        std::optional<Seconds> cleared, result, dealt, shot;
    };
    // Steps frame by frame and keeps the first time at which each moment is seen, counted from the
    // call. The fixed stones tell whether a board is standing, and a deal counts only after the
    // board was seen empty, or the old board would pass for the new one.
    const auto follow = [this](const std::function<bool()>& resulted) {
        const Seconds exit = engineTime();
        Moments seen;
        while (!seen.shot && engineTime() - exit < 10s) {
            driver.step();
            const Seconds now = engineTime() - exit;
            const bool standing = !game.table().fixed().empty();
            if (!seen.cleared && !standing) seen.cleared = now;
            if (!seen.result && resulted()) seen.result = now;
            if (seen.cleared && !seen.dealt && standing) seen.dealt = now;
            if (seen.dealt && game.takesShot()) seen.shot = now;
        }
        for (const auto& [moment, when] :
             {std::pair{seen.cleared, 1s}, {seen.result, 2s}, {seen.dealt, 3s}, {seen.shot, 4s}}) {
            ASSERT_TRUE(moment) << when.count();
            // Moments are noticed only at whole frames, hence the leeway of one and a half.
            EXPECT_NEAR(moment->count(), when.count(), 1.5 * FRAME_TIME.count());
        }
    };
    loseTheWhiteStone();
    // The tap returns while the stone is still rolling; the clock must start at its exit.
    driver.waitUntil([this] { return !game.table().whiteOnBoard(); });
    follow([this] { return activity.trial() == 2; });

    player->playUntil([this] { return game.table().blacksLeft() == 0; });
    // The level must not have risen yet, as the result is due two seconds after the exit.
    ASSERT_EQ(activity.level(), 1);
    follow([this] { return activity.level() == 2; });
}

// A shot that sends the white stone off with the last black one ends the level once.
TEST_F(CandyPoolTest, TheFirstExitDecidesALevelWhereTheWhiteStoneFollowsTheLastBlackOne) {
    const Rect screen = stageRect();
    for (int attempt = 0; attempt < 6 && activity.level() == 1; ++attempt) {
        waitForShot();
        const Table& table = game.table();
        std::optional<Shot> both;
        if (table.blacksLeft() == 1) {
            // Tries a grid of touches on copies of the table, leaving the real one alone. A screen
            // of 1280 by 720 gives 53 × 27 = 1431 touches.
            for (double x = 8; x < screen.width && !both; x += 24) {
                for (double y = 72; y < screen.height && !both; y += 24) {
                    const Shot shot = tryShot(table, {x, y});
                    if (shot.whiteOut && shot.blacksOut == 1) both = shot;
                }
            }
        }
        // Without such a shot, an ordinary planned one plays on towards a board with one black
        // stone.
        driver.tap(game.toStage(both ? both->touch : planShot(table, screen).touch));
        if (!both) continue;
        driver.wait(6s);
        // Unequal truth values mean that exactly one of the two happened; both or neither fails.
        EXPECT_NE(activity.level() == 2, activity.trial() == 2) << "one result, not two";
        return;
    }
    GTEST_SKIP() << "no such shot on this board";
}

TEST_F(CandyPoolTest, TheLastLevelWonAddsTenForEachTrialLeft) {
    // The board of the last level, once its last black stone has gone.
    player->playUntil([this] {
        // The level rises a second before its board is dealt, and the empty board has no black
        // stones either. Asking for five fixed stones rules that gap out.
        const Table& table = game.table();
        return activity.level() == 5 && table.fixed().size() == 5 && table.blacksLeft() == 0;
    });
    const int trial = activity.trial();
    const int before = activity.score();
    // Just past the result, which comes two seconds after the last exit.
    driver.wait(2.1s);
    // Winning on the first trial gives 20, on the second 10, on the third nothing, and then no
    // "+0" is looked for.
    const int bonus = 10 * (3 - trial);
    EXPECT_EQ(activity.score(), before + bonus);
    if (bonus > 0) {
        EXPECT_TRUE(driver.sees("+" + std::to_string(bonus)));
    }
    player->playToTheEnd();
}

}  // namespace
}  // namespace velko::candypool
