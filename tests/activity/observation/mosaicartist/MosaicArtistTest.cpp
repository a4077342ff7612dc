#include <set>
#include <tuple>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

namespace velko::mosaicartist {
namespace {

/// A 1 × 3 row whose middle is locked: a left tile that must show 1 on its right and a right tile that
/// must show 2 on its left. The top and bottom sides face the edge of the grid.
Plan rowPlan() {
    return Plan::parse(Json::parse(R"({"rows":1,"cols":3,"holders":[[0,0],[0,1],[0,2]],
        "fixtures":[[0,1,5,2,5,1]],"movables":[[7,1,7,7],[6,6,6,2]]})"));
}

TEST(MosaicArtistMosaic, TilesMustMatchOnlyWhereTheyMeet) {
    Mosaic mosaic(rowPlan());
    EXPECT_FALSE(mosaic.isFinished());
    mosaic.put({0, 0}, {7, 1, 7, 7});
    EXPECT_FALSE(mosaic.isFinished()) << "a holder is still empty";
    mosaic.put({2, 0}, {6, 6, 6, 3});
    EXPECT_FALSE(mosaic.isFinished()) << "the last tile's left side does not match";
    mosaic.lift({2, 0});
    mosaic.put({2, 0}, {6, 6, 6, 2});
    EXPECT_TRUE(mosaic.isFinished()) << "sides that face the edge never have to match";
}

TEST(MosaicArtistMosaic, AHolderOwnsItsLeftAndTopBorderButNotItsRightAndBottom) {
    const Mosaic mosaic(Plan::parse(
        Json::parse(R"({"rows":2,"cols":2,"holders":[[0,0],[1,1]],"movables":[[0,0,0,0],[0,0,0,0]]})")));
    struct Case {
        Point point;
        std::optional<Cell> holder;
    };
    for (const auto& [point, holder] : std::vector<Case>{{{0, 0}, Cell{0, 0}},
                                                         {{0.99, 0.99}, Cell{0, 0}},
                                                         {{1, 0.5}, std::nullopt},
                                                         {{0.5, 1}, std::nullopt},
                                                         {{1, 1}, Cell{1, 1}},
                                                         {{2, 1.5}, std::nullopt},
                                                         {{-0.01, 0}, std::nullopt}}) {
        EXPECT_EQ(mosaic.holderAt(point), holder) << point.x << ", " << point.y;
    }
}

TEST(MosaicArtistMosaic, ThePlanSolvesItsOwnMosaicAndSaysWhenItCannot) {
    const Mosaic row(rowPlan());
    EXPECT_EQ(row.solution(), (std::vector<Cell>{{0, 0}, {2, 0}}));
    Plan stuck = rowPlan();
    stuck.movables[1][3] = 4;
    EXPECT_EQ(Mosaic(stuck).solution(), std::nullopt);
}

TEST(MosaicArtistMosaic, PlansThatCannotBePlayedAreRefused) {
    for (const char* text : {
             R"({"rows":1,"cols":2,"holders":[[0,0],[0,1]],"movables":[[0,0,0,0]]})",
             R"({"rows":1,"cols":2,"holders":[[0,0],[0,2]],"movables":[[0,0,0,0],[0,0,0,0]]})",
             R"({"rows":1,"cols":1,"holders":[[0,0]],"movables":[[0,0,8,0]]})",
             R"({"rows":1,"cols":2,"holders":[[0,0]],"fixtures":[[0,1,0,0,0,0]],"movables":[]})",
         }) {
        EXPECT_THROW(Plan::parse(Json::parse(text)), DataError) << text;
    }
}

TEST(MosaicArtistPalette, AShuffleLeavesNoColourAtItsIndex) {
    Palette palette;
    Random random(7);
    for (int round = 0; round < 20; ++round) {
        const Palette before = palette;
        palette.shuffle(random);
        for (int index = 0; index < NO_COLORS; ++index) EXPECT_NE(palette.at(index), before.at(index));
    }
}

// Every mosaic of the play, with the board under it and the tray under its loose tiles, lies whole on the
// screen with air between it and the bottom edge and between it and the dashboard's row, at both heights;
// the playground keeps its own size and lays its pieces where the rules put them, however it is scaled.
TEST(MosaicArtistLayout, EveryMosaicAndItsTrayLieWholeWithAirBelowTheDashboardAtBothHeights) {
    constexpr double AIR = 4;
    inTitleAtEachHeight("MosaicArtist", [&](Driver& driver, double) {
        Game& game = dynamic_cast<Game&>(runningActivity().game());
        const PlayGround& ground = game.playground();
        const Node& board = *game.children().at(0);
        const Node& tray = *game.children().at(1);
        const Rect room = belowDashboard().inflated(-AIR);
        const std::vector<std::vector<Plan>>& plans = sharedByActivity<Plans>().byPosition;
        // A board's layout follows from its grid and the length of its tray.
        const auto shape = [](const Plan& plan) {
            return std::tuple{plan.rows, plan.cols, plan.movables.size()};
        };
        for (std::size_t position = 1; position < plans.size(); ++position) {
            std::set<std::tuple<int, int, std::size_t>> shapes;
            for (const Plan& plan : plans[position]) shapes.insert(shape(plan));
            for (int deal = 0; deal < 100 && !shapes.empty(); ++deal) {
                game.prepare(static_cast<int>(position));
                driver.wait(PlayGround::TRAY_DELAY + FRAME_TIME);
                const Plan& plan = ground.mosaic().plan();
                if (shapes.erase(shape(plan)) == 0) continue;
                SCOPED_TRACE(testing::Message() << "position " << position << ", " << plan.rows << " x "
                                                << plan.cols << ", " << plan.movables.size() << " loose");
                EXPECT_TRUE(room.contains(board.stageBounds())) << board.stageBounds().y;
                EXPECT_TRUE(room.contains(tray.stageBounds())) << tray.stageBounds().bottom();
                ASSERT_TRUE(ground.trayLaid());

                // The rules' sizes and places, in the playground's own units.
                EXPECT_EQ(ground.localBounds().height, (plan.rows + 2) * 128.0)
                    << "the grid, a row and the tray";
                const auto count = static_cast<double>(plan.movables.size());
                const double left =
                    std::floor(plan.cols * 64.0) - std::floor((32 * (count - 1) + 128 * count) / 2);
                std::vector<double> xs;
                for (const Ptr<Tile>& tile : ground.tiles()) {
                    if (tile->locked()) {
                        EXPECT_EQ(tile->position(),
                                  (Point{tile->cell->col * 128.0, tile->cell->row * 128.0}));
                        continue;
                    }
                    EXPECT_EQ(tile->position(), tile->origin);
                    EXPECT_EQ(tile->origin.y, (plan.rows + 1) * 128.0);
                    xs.push_back(tile->origin.x);
                    EXPECT_TRUE(tile->touchable());
                    EXPECT_TRUE(tray.stageBounds().contains(tile->stageBounds()));
                }
                std::ranges::sort(xs);
                for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], left + 160.0 * i);
            }
            EXPECT_TRUE(shapes.empty()) << "position " << position << " never dealt every board";
        }
    });
}

class MosaicArtistTest : public GameFixture<Game> {
protected:
    MosaicArtistTest() : GameFixture({.game = "MosaicArtist"}) { player->startPlay(); }

    void waitForBoard() {
        driver.waitUntil([this] { return isReady(game); });
    }
    const Tile& looseTile() const {
        for (const Ptr<Tile>& tile : game.playground().tiles()) {
            if (!tile->locked() && !tile->cell) return *tile;
        }
        throw std::logic_error("no loose tile");
    }
    /// Carries every loose tile but one to its holder.
    void allButTheLastTile() {
        waitForBoard();
        while (static_cast<int>(std::ranges::count_if(
                   game.playground().tiles(), [](const Ptr<Tile>& tile) { return !tile->cell; })) > 1) {
            carry(driver, game, *nextMove(game), 0.1s);
            waitForBoard();
        }
    }
    /// Finishes the board with so many wasted taps first.
    void finishWith(int wastedTaps) {
        waitForBoard();
        for (int i = 0; i < wastedTaps; ++i) {
            driver.tap(looseTile().stageBounds().center());
            waitForBoard();
        }
        const int level = activity.level();
        while (activity.level() == level) {
            waitForBoard();
            carry(driver, game, *nextMove(game), 0.1s);
        }
    }
};

TEST_F(MosaicArtistTest, ATapOrADropOutsideAnEmptyHolderIsAMoveAndSendsTheTileToTheTray) {
    waitForBoard();
    const Tile& tile = looseTile();
    const Point origin = tile.origin;
    driver.tap(tile.stageBounds().center());
    waitForBoard();
    EXPECT_EQ(game.playground().moves(), 1);
    EXPECT_EQ(tile.position(), origin);

    // Into a holder, then out of it onto the empty row: the holder is emptied and the tile goes to the tray.
    const Move move = *nextMove(game);
    carry(driver, game, move);
    waitForBoard();
    ASSERT_EQ(move.tile->cell, move.holder);
    const PlayGround& board = game.playground();
    driver.drag(0.3s, {move.tile->stageBounds().center(),
                       board.toStage({TILE_SIZE / 2.0, (board.mosaic().plan().rows + 0.5) * TILE_SIZE})});
    waitForBoard();
    EXPECT_EQ(board.moves(), 3);
    EXPECT_EQ(move.tile->position(), move.tile->origin);
    EXPECT_EQ(board.mosaic().state(move.holder), Mosaic::EMPTY_TILE);
    EXPECT_EQ(activity.score(), 0);
}

// The game's first two children are the board and the tray, under the playground.
TEST_F(MosaicArtistTest, ABoardFramesTheMosaicAndATrayItsLooseTilesUnderThemTakingNoTouches) {
    for (int mosaic = 0; mosaic < 3; ++mosaic) {
        waitForBoard();
        const PlayGround& ground = game.playground();
        const Plan& plan = ground.mosaic().plan();
        ASSERT_EQ(game.children().at(2).get(), &ground);
        const Node& board = *game.children().at(0);
        const Node& tray = *game.children().at(1);
        EXPECT_FALSE(board.touchable());
        EXPECT_FALSE(tray.touchable());

        const Point corner = ground.toStage({0, 0});
        const Point end = ground.toStage(
            {static_cast<double>(plan.cols * TILE_SIZE), static_cast<double>(plan.rows * TILE_SIZE)});
        const Rect frame = board.stageBounds();
        const double margin = corner.x - frame.x;
        EXPECT_GT(margin, 0);
        EXPECT_LE(margin, 20);
        EXPECT_NEAR(corner.y - frame.y, margin, 1e-6);
        EXPECT_NEAR(frame.right() - end.x, margin, 1e-6);
        EXPECT_NEAR(frame.bottom() - end.y, margin, 1e-6);
        // The mosaic's size alone places it: centred across, to the unit below, as it was before it had a
        // board.
        EXPECT_NEAR(corner.x, std::floor((stageRect().width - (end.x - corner.x)) / 2), 1e-9);
        for (const Ptr<Tile>& tile : ground.tiles()) {
            if (tile->locked() || tile->cell) continue;
            EXPECT_TRUE(tray.stageBounds().contains(tile->stageBounds()));
        }
        EXPECT_LE(tray.stageBounds().bottom(), scaledHeight());
        finishWith(0);
    }
}

// Frame by frame from one finished mosaic to the next one laid: the board stands only with holders on it and
// the tray only with tiles in it, but for the moment that each takes to fade.
TEST_F(MosaicArtistTest, NeitherTheBoardNorTheTrayStandsEmpty) {
    const Node& board = *game.children().at(0);
    const Node& tray = *game.children().at(1);
    const PlayGround& ground = game.playground();
    const auto stands = [](const Node& node) { return node.showing() && node.alpha() >= 0.5; };
    const auto holders = [&] { return ground.children().at(1)->children().size(); };
    const auto looseTiles = [&] {
        return std::ranges::count_if(ground.tiles(), [](const Ptr<Tile>& tile) {
            return !tile->locked() && !tile->cell && tile->showing();
        });
    };
    for (int mosaic = 0; mosaic < 2; ++mosaic) {
        finishWith(0);
        Seconds emptyBoard{};
        Seconds emptyTray{};
        while (!isReady(game)) {
            driver.step();
            if (stands(board) && holders() == 0) emptyBoard += FRAME_TIME;
            if (stands(tray) && looseTiles() == 0) emptyTray += FRAME_TIME;
        }
        EXPECT_EQ(emptyBoard, 0s);
        EXPECT_LE(emptyTray, PlayGround::MOVE_TIME / 2 + FRAME_TIME);
        EXPECT_TRUE(stands(board) && stands(tray)) << "the next mosaic came";
    }
}

TEST_F(MosaicArtistTest, AMosaicPaysAHundredLessTwoAMoveAndNeverTakesPointsAway) {
    waitForBoard();
    const int tiles = static_cast<int>(game.playground().mosaic().plan().movables.size());
    finishWith(3);
    EXPECT_EQ(activity.score(), 100 - 2 * (tiles + 3));
    const int first = activity.score();
    waitForBoard();
    finishWith(51);
    EXPECT_EQ(activity.score(), first) << "51 moves and more bring nothing";
    EXPECT_EQ(activity.level(), 3);
}

TEST_F(MosaicArtistTest, TheFifthMosaicAddsTheSecondsLeftAndEndsThePlayAtLevelFive) {
    int beforeLast = 0;
    int secondsLeft = 0;
    for (int level = 1; level <= 5; ++level) {
        waitForBoard();
        beforeLast = activity.score();
        if (level < 5) finishWith(0);
    }
    const int tiles = static_cast<int>(game.playground().mosaic().plan().movables.size());
    while (game.playground().mosaic().isFinished() == false) {
        waitForBoard();
        secondsLeft = activity.remainedTime();
        carry(driver, game, *nextMove(game));
    }
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(activity.level(), 5);
    EXPECT_EQ(activity.remainedTime(), 0);
    // The clock may tick once between the last drop and its report.
    EXPECT_THAT(activity.score() - beforeLast - (100 - 2 * tiles),
                testing::AnyOf(secondsLeft, secondsLeft - 1));
    EXPECT_EQ(recordedScores().size(), 1u);
}

// The next board is dealt 1.6 s after the last drop and its tray 1 s after that: a time-out in between
// stops the tray from coming.
TEST_F(MosaicArtistTest, ATimeOutBetweenMosaicsLaysNoTray) {
    allButTheLastTile();
    driver.waitUntil([this] { return activity.remainedTime() <= 2; }, 200s);
    carry(driver, game, *nextMove(game), 1 / 30.0 * 1s);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; });
    EXPECT_EQ(activity.level(), 2);
    EXPECT_GT(activity.score(), 80) << "the mosaic finished before the end counts";
    driver.wait(1.5s);
    EXPECT_FALSE(game.playground().trayLaid());
    EXPECT_TRUE(game.playground().tiles().empty());
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(recordedScores().size(), 1u);
}

// A fifth mosaic whose report comes after the time-out still counts, and the play ends once.
TEST_F(MosaicArtistTest, AFifthMosaicFinishedJustBeforeTheTimeOutEndsThePlayOnce) {
    for (int level = 1; level < 5; ++level) finishWith(0);
    allButTheLastTile();
    const int before = activity.score();
    const int tiles = static_cast<int>(game.playground().mosaic().plan().movables.size());
    // The report comes 0.6 s after the last drop, when the time is out.
    driver.waitUntil([this] { return activity.remainedTime() <= 1; }, 200s);
    driver.wait(0.6s);
    carry(driver, game, *nextMove(game), 1 / 30.0 * 1s);
    ASSERT_TRUE(game.playground().mosaic().isFinished());
    ASSERT_EQ(activity.state(), BaseActivity::State::gamePlay) << "finished before the time-out";
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    driver.wait(5s);
    EXPECT_EQ(recordedScores().size(), 1u);
    EXPECT_EQ(activity.level(), 5);
    EXPECT_EQ(activity.score(), before + 100 - 2 * tiles);
}

// Each shipped mosaic has one way to finish it; the play's groups come after the tutorial's mosaic.
TEST_F(MosaicArtistTest, EveryShippedMosaicHasExactlyOneSolution) {
    const std::vector<std::vector<Plan>>& plans = sharedByActivity<Plans>().byPosition;
    ASSERT_EQ(plans.size(), 6u);
    EXPECT_EQ(plans[0].size(), 1u);
    for (std::size_t position = 0; position < plans.size(); ++position) {
        for (std::size_t i = 0; i < plans[position].size(); ++i) {
            EXPECT_EQ(Mosaic(plans[position][i]).countSolutions(), 1) << position << " / " << i;
        }
    }
    EXPECT_TRUE(std::ranges::all_of(plans[5], [](const Plan& plan) { return plan.fixtures.empty(); }));
}

TEST_F(MosaicArtistTest, LevelsPastTheFifthComeFromTheLastGroup) {
    for (const int level : {5, 6, 9}) {
        game.prepare(level);
        EXPECT_TRUE(game.playground().mosaic().plan().fixtures.empty()) << level;
    }
}

}  // namespace
}  // namespace velko::mosaicartist

namespace velko::mosaicartist {
namespace {

// The title's strip holds ten tiles at their own size across the full width, tile i at x 128 i, their bottoms
// on the quarter line; each tile's left side matches the right side of the one before, and tiles 0, 2, 4, 6
// and 8 are locked.
TEST(MosaicArtistTitle, TenMatchingTilesStandAcrossTheQuarterLine) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "MosaicArtist", .size = {1280, height}});
        std::vector<Tile*> strip = titlePieces<Tile>(driver);
        ASSERT_EQ(std::ssize(strip), 10) << height;
        std::ranges::sort(strip, {}, [](const Tile* tile) { return tile->toStage().x; });
        for (int i = 0; i < 10; ++i) {
            const Point corner = strip[i]->toStage();
            EXPECT_NEAR(corner.x, 128 * i, 1e-6) << height << " tile " << i;
            EXPECT_NEAR(corner.y + TILE_SIZE, std::floor(height / 4), 1e-6) << height << " tile " << i;
            EXPECT_DOUBLE_EQ(strip[i]->scaleX(), 1) << height << " tile " << i;
            EXPECT_EQ(strip[i]->locked(), i % 2 == 0) << height << " tile " << i;
            if (i > 0) {
                EXPECT_EQ(strip[i]->sides()[3], strip[i - 1]->sides()[1]) << height << " tile " << i;
            }
        }
    }
}

// What lies on the desk behind the strip, the sketch, the jars and the tools, is drawn for the room there is:
// at either height it lies whole between the top of the screen and the tiles, and a tall screen has the
// taller drawing.
TEST(MosaicArtistTitle, ItsToolsLieWholeOnTheDeskAboveTheTiles) {
    expectTheTitleDrawingFor("MosaicArtist", {{720, "title_desk_low"}, {960, "title_desk_high"}},
                             [](double height) { return std::floor(height / 4) - TILE_SIZE; });
}

// Each of those drawings lays no ink along its top edge or its ends, so that nothing on the desk is cut by
// the texture's box or the screen's edge, and none on the back control's corner.
TEST(MosaicArtistTitle, NothingOnTheDeskIsCutByItsEdgesOrLiesUnderTheBackControl) {
    constexpr double EDGE = 4;
    for (const auto& [height, name] :
         {std::pair{720.0, "title_desk_low"}, std::pair{960.0, "title_desk_high"}}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "MosaicArtist", .size = {1280, height}});
        const Image* desk = pictureIn(driver, driver.find<BaseTitle>()->picture(), name);
        ASSERT_NE(desk, nullptr);
        const Rect box = desk->stageBounds();
        EXPECT_EQ(inkOver(*desk, Rect{box.x, box.y, box.width, EDGE}), 0) << "the top edge";
        EXPECT_EQ(inkOver(*desk, Rect{box.x, box.y, EDGE, box.height}), 0) << "the left end";
        EXPECT_EQ(inkOver(*desk, Rect{box.right() - EDGE, box.y, EDGE, box.height}), 0) << "the right end";
        EXPECT_EQ(inkOver(*desk, BaseDashBoard::backControlBox()), 0) << "the back control";
    }
}

}  // namespace
}  // namespace velko::mosaicartist
